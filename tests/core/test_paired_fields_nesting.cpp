// SPDX-License-Identifier: MIT
// The change handlers settle a field's text in a loop instead of nesting one
// handler run per "." or "e". This compares them with a literal, recursive
// model of the nested runs on short texts, where recursion is harmless.
#include <QtTest>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "amount_text/conversion.h"
#include "amount_text/format.h"
#include "amount_text/parse.h"
#include "amount_text/replace_first.h"
#include "memory_window.h"
#include "memory_window_testing.h"

using brevina::MemoryField;
using brevina::MemoryWindow;
using namespace brevina::testing;

namespace {

// The two fields with handlers that follow the nested rule step by step: each
// write into a field runs that field's handler again before it returns.
class NestedRuleWindow {
public:
    // The handlers capture this and refer to the members, so a window must not be copied or moved.
    // The placeholders go in through load: written with setText, "Sk" would run change, fail to
    // parse and be emptied.
    NestedRuleWindow()
    {
        edtSK.onChange([this] { change(edtSK, edtEURO, SKIdle, EUROIdle, LastSK, true); });
        edtEURO.onChange([this] { change(edtEURO, edtSK, EUROIdle, SKIdle, LastEURO, false); });
        // Acts on typed keys alone; points that arrive by paste are left for change to replace.
        const auto pointToComma = [](char32_t& key) { key = key == U'.' ? U',' : key; };
        edtSK.onKeyPress(pointToComma);
        edtEURO.onKeyPress(pointToComma);
        edtSK.onExit([this] { LastSK.clear(), LastEURO.clear(); });
        edtEURO.onExit([this] { LastSK.clear(), LastEURO.clear(); });
        edtSK.load("Sk");
        edtEURO.load("€");
        edtSK.setFocused(true);
        edtSK.selectAll();
    }

    void pressTab() { edtSK.focused() ? tabInto(edtSK, edtEURO) : tabInto(edtEURO, edtSK); }
    MemoryField& focusedField() { return edtSK.focused() ? edtSK : edtEURO; }

    MemoryField edtSK;
    MemoryField edtEURO;
    std::string LastSK;
    std::string LastEURO;
    bool SKIdle = true;
    bool EUROIdle = true;
    // Counts the runs of both fields together, so a conversion that writes into the other field
    // adds a level.
    int depth = 0;
    int deepest = 0;

private:
    // One run of a field's handler. It replaces one "." and one "e", each write starting a nested
    // run on the new text, then converts whatever text those runs left behind. The recursion can
    // end because a replacement that finds nothing leaves the text unchanged.
    void change(MemoryField& own, MemoryField& other, bool& ownIdle, const bool& otherIdle, std::string& last,
                bool crowns)
    {
        deepest = std::max(deepest, ++depth);
        own.setText(brevina::replaceFirst(own.text(), ".", ","));
        // Pasted into the crown field, "1.5ee" goes through "1,5ee", "1,5e" and "1,5", one nested
        // run for each change. Each outer run then reads own.text() again and so carries on with
        // the settled text.
        own.setText(brevina::replaceFirst(own.text(), "e", crowns ? "" : ","));
        const std::string s = brevina::replaceFirst(own.text(), crowns ? " Sk" : " €", "");
        // Lowered before convert writes into the other field, whose handler then finds this flag
        // down and does not convert back.
        ownIdle = false;
        // When the other field is not idle, this text is its computed result. Converting it back
        // would replace what the user typed: 1 would give 30,13 Sk and then 1,00 €.
        if (otherIdle) {
            // Looks at the field's text and not at s, so a field holding just " Sk" goes on to
            // convert, where the empty remainder fails to parse.
            if (own.text().empty()) {
                LastSK.clear();
                LastEURO.clear();
                other.setText("");
            } else {
                convert(own, other, last, crowns, brevina::replaceFirst(s, ",", "."));
            }
        }
        ownIdle = true;
        --depth;
    }

    void convert(MemoryField& own, MemoryField& other, std::string& last, bool crowns, const std::string& p)
    {
        const brevina::ParseResult parsed = brevina::parseAmount(p);
        // The model has no rule for an overflow, so such an input fails the test instead of being
        // compared.
        QVERIFY(parsed.status != brevina::ParseStatus::Overflow);
        if (parsed.status != brevina::ParseStatus::Ok) {
            // The write runs change again, which turns the point into a comma and converts the
            // restored amount. The remembered text is either empty, which clears both fields, or
            // has parsed before, so the restoring does not repeat itself.
            own.setText(last);
            return;
        }
        last = p;
        const brevina::Extended rate = brevina::fixedRate();
        // Fixed at the starting precision, since no Action changes it.
        const auto precision = brevina::Precision::Two;
        const std::string separator = brevina::shownSeparator(".");
        other.setText(
            crowns ? brevina::amountText(brevina::toEuro(parsed.value, rate), precision, separator, brevina::euroSuffix)
                   : brevina::amountText(*brevina::toCrowns(parsed.value, rate), precision, separator,
                                         brevina::crownSuffix));
    }
};

// One user action, applied alike to both windows.
struct Action {
    // The two pastes use text and Type uses key; Backspace and Tab use neither.
    enum class Kind { PasteOverAll, PasteAtCaret, Type, Backspace, Tab } kind;
    std::string text;
    char32_t key = 0;
};

template <typename Window>
void apply(Window& window, const Action& action)
{
    // The focus is looked up anew for each action, so a Tab redirects the actions after it. Both
    // windows must move the focus alike for the comparison to make sense.
    MemoryField& field = window.focusedField();
    switch (action.kind) {
    case Action::Kind::PasteOverAll: pasteOverAll(field, action.text); break;
    case Action::Kind::PasteAtCaret: field.paste(action.text); break;
    case Action::Kind::Type: field.type(action.key); break;
    case Action::Kind::Backspace: field.backspace(); break;
    case Action::Kind::Tab: window.pressTab(); break;
    }
}

QString stateOf(MemoryField& sk, MemoryField& euro, const std::string& lastSK, const std::string& lastEURO, bool skIdle,
                bool euroIdle)
{
    // The four texts go in through one arg call, so a text that looks like a place marker is not
    // filled in by the next one. The flags then take %5 and %6 and show as 0 or 1.
    return QString("SK=[%1] EURO=[%2] LastSK=[%3] LastEURO=[%4] idle=%5%6")
        .arg(textOf(sk), textOf(euro), QString::fromStdString(lastSK), QString::fromStdString(lastEURO))
        .arg(skIdle)
        .arg(euroIdle);
}

QString stateOf(MemoryWindow& w)
{
    return stateOf(w.edtSK, w.edtEURO, w.fields.lastSK(), w.fields.lastEURO(), w.fields.skIdle(), w.fields.euroIdle());
}

QString stateOf(NestedRuleWindow& w) { return stateOf(w.edtSK, w.edtEURO, w.LastSK, w.LastEURO, w.SKIdle, w.EUROIdle); }

// Counts how deeply the handlers of a MemoryWindow nest.
struct DepthProbe {
    int depth = 0;
    int deepest = 0;

    void attach(MemoryWindow& window)
    {
        // The handler still calls the window's own edtSKChange and just counts around it. It holds
        // references to the probe and the window, so both must exist for as long as edits are
        // made.
        window.edtSK.onChange([this, &window] { measure([&] { window.fields.edtSKChange(); }); });
        window.edtEURO.onChange([this, &window] { measure([&] { window.fields.edtEUROChange(); }); });
    }
    template <typename Run>
    void measure(Run run)
    {
        deepest = std::max(deepest, ++depth);
        run();
        --depth;
    }
};

// Strings and not chars, because "€" takes several bytes in UTF-8. The repeated "." and "e" are
// drawn more often, as they are what makes the literal rule nest.
const std::array<const char*, 21> alphabet = {"0", "1", "2", "5", "9", ".", ".", ",", "e", "E", " ",
                                              "-", "+", "S", "k", "€", "x", "3", "7", "e", "."};

std::string randomText(std::mt19937& random, std::size_t maxLength)
{
    // The length counts entries of the alphabet, not bytes, and may be 0, which gives an empty
    // paste.
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) {
        text += alphabet[pick(random)];
    }
    return text;
}

Action randomAction(std::mt19937& random)
{
    // Ten equally likely numbers set the mix: one each for Tab and Backspace, two each for pasting
    // at the caret and typing, and the remaining four for pasting over everything.
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
    case 0: return {Action::Kind::Tab, {}, 0};
    case 1: return {Action::Kind::Backspace, {}, 0};
    case 2:
    case 3: return {Action::Kind::PasteAtCaret, randomText(random, 4), 0};
    case 4:
    case 5: {
        const std::size_t character = std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random);
        // Decoded to a code point so that "€" arrives as one key and not as separate bytes.
        return {Action::Kind::Type, {}, QString::fromUtf8(alphabet[character]).toUcs4().at(0)};
    }
    default: return {Action::Kind::PasteOverAll, randomText(random, 9), 0};
    }
}

}  // namespace

class TestPairedFieldsNesting : public QObject {
    Q_OBJECT

private slots:
    // Texts that nest several levels under the literal rule, pasted after an
    // amount was typed (so that a failure restores something) or right after start.
    void sameEndStateAsNestedRuns_data()
    {
        QTest::addColumn<bool>("inEuroField");
        QTest::addColumn<QString>("typedFirst");
        QTest::addColumn<QString>("pasted");

        const std::array<const char*, 10> texts = {"1.5ee",  "..ee",  "e.e.e", "1.2.3", "E1.5",
                                                   "5 Sk.e", "1e2e3", "-.e",   ".5 €e", "eeee"};
        // Gives 2 * 2 * 10 = 40 rows: each text in both fields, with and without a remembered
        // amount.
        for (const bool euros : {false, true}) {
            for (const char* typedFirst : {"", "4"}) {
                for (const char* text : texts) {
                    QTest::addRow("%s, %s, %s", euros ? "euros" : "crowns",
                                  *typedFirst ? "4 remembered" : "nothing remembered", text)
                        << euros << QString(typedFirst) << QString(text);
                }
            }
        }
    }

    void sameEndStateAsNestedRuns()
    {
        QFETCH(bool, inEuroField);
        QFETCH(QString, typedFirst);
        QFETCH(QString, pasted);

        MemoryWindow loop;
        DepthProbe probe;
        probe.attach(loop);
        NestedRuleWindow nested;
        std::vector<Action> actions;
        if (inEuroField) {
            // Must come first, since the pastes go to whichever field has the focus.
            actions.push_back({Action::Kind::Tab, {}, 0});
        }
        actions.push_back({Action::Kind::PasteOverAll, typedFirst.toStdString(), 0});
        actions.push_back({Action::Kind::PasteOverAll, pasted.toStdString(), 0});
        for (const Action& action : actions) {
            apply(loop, action);
            apply(nested, action);
        }

        QCOMPARE(stateOf(loop), stateOf(nested));
        QVERIFY(probe.deepest <= 2);  // own re-entry only marks; the other field nests once
    }

    // Random edits on both windows in step, compared after every action.
    void sameEndStateOnRandomEdits()
    {
        std::mt19937 random(20081);  // fixed seed: the same edits on every run
        constexpr int sessions = 400;
        constexpr int actionsPerSession = 25;
        int deepestNesting = 0;
        for (int session = 0; session < sessions; ++session) {
            MemoryWindow loop;
            NestedRuleWindow nested;
            for (int step = 0; step < actionsPerSession; ++step) {
                // Drawn once and applied to both windows; a draw for each would give them
                // different edits.
                const Action action = randomAction(random);
                apply(loop, action);
                apply(nested, action);
                const QString expected = stateOf(nested);
                // Compared by hand instead of with QCOMPARE so that the message can name the
                // session and step. QFAIL returns at the first difference, before later edits can
                // blur it.
                if (stateOf(loop) != expected) {
                    QFAIL(qPrintable(
                        QString("session %1 step %2: %3 != %4").arg(session).arg(step).arg(stateOf(loop), expected)));
                }
            }
            deepestNesting = std::max(deepestNesting, nested.deepest);
        }
        // The texts were long enough to make the literal rule nest deeply.
        QVERIFY(deepestNesting >= 5);
    }
};

QTEST_APPLESS_MAIN(TestPairedFieldsNesting)
#include "test_paired_fields_nesting.moc"
