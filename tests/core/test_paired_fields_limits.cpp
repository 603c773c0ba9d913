// SPDX-License-Identifier: MIT
// Pasted texts of any size: a 10 MB text is settled without deep nesting and
// the remembered amount comes back; an amount beyond the number range is
// reported once and leaves both fields converting.
#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <string>
#include <vector>

#include "amount_text/conversion.h"
#include "memory_window.h"
#include "memory_window_testing.h"

using brevina::MemoryField;
using brevina::MemoryWindow;
using namespace brevina::testing;

namespace {

constexpr std::size_t tenMegabytes = 10 * 1024 * 1024;

// Digits, points, e's and letters: under the literal rule every point and e
// would cost one nested handler run, millions of them here.
std::string tenMegabyteText()
{
    // Each piece is ten bytes with two points and two e's, so the 1,048,576 pieces hold about four
    // million characters to rewrite. The x makes sure the settled text cannot parse and the old
    // amount has to come back.
    const std::string piece = "12.5e3.x9E";
    std::string text;
    // The loop stops at the first length not below the limit, so it can overshoot by less than one
    // piece; the extra room avoids a late reallocation.
    text.reserve(tenMegabytes + piece.size());
    while (text.size() < tenMegabytes) {
        text += piece;
    }
    return text;
}

enum class Field { Crowns, Euros };

// The sink captures this object's address, so the object must outlive the window and stay where it
// is. The tests declare it before the window for that reason.
struct OverflowCount {
    std::vector<std::string> messages;
    brevina::PairedFields::ErrorReporter sink()
    {
        // The message is copied into a string, since a view need not stay valid after the call.
        return [this](std::string_view message) { messages.emplace_back(message); };
    }
};

}  // namespace

Q_DECLARE_METATYPE(Field)

class TestPairedFieldsLimits : public QObject {
    Q_OBJECT

private slots:
    void tenMegabytePasteRestoresTheAmount_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("convertedBefore");
        // The rows expect 12 converted: 12 / 30.126 = 0.398 and 12 * 30.126 = 361.512.
        QTest::newRow("crowns") << Field::Crowns << "0,40 €";
        QTest::newRow("euros") << Field::Euros << "361,51 Sk";
    }

    void tenMegabytePasteRestoresTheAmount()
    {
        QFETCH(Field, field);
        QFETCH(QString, convertedBefore);

        MemoryWindow window;
        if (field == Field::Euros) {
            window.pressTab();
        }
        MemoryField& edited = field == Field::Crowns ? window.edtSK : window.edtEURO;
        MemoryField& other = field == Field::Crowns ? window.edtEURO : window.edtSK;
        int depth = 0;
        int deepest = 0;
        // Wraps the field's change handler to count how many of its runs are active at once. The
        // increment comes first, so a run without re-entry counts as 1.
        edited.onChange([&] {
            deepest = std::max(deepest, ++depth);
            field == Field::Crowns ? window.fields.edtSKChange() : window.fields.edtEUROChange();
            --depth;
        });
        // Gives the paste an amount to restore; without it the field would end empty.
        typeKeys(edited, "12");
        QCOMPARE(textOf(other), convertedBefore);

        const std::string pasted = tenMegabyteText();
        QElapsedTimer timer;
        timer.start();
        pasteOverAll(edited, pasted);
        // The time is only logged, not checked, so a slow machine cannot fail the test.
        qDebug("10 MB pasted into the %s field settled in %lld ms", field == Field::Crowns ? "crown" : "euro",
               timer.elapsed());

        QCOMPARE(textOf(edited), QString("12"));
        QCOMPARE(textOf(other), convertedBefore);
        // One run for the paste and one re-entered by a write to the same field are allowed.
        // Nesting once per replaced character would go far beyond this.
        QVERIFY(deepest <= 2);
        QVERIFY(bothIdle(window));
    }

    // Pasted amounts whose digits exceed the number range while parsed.
    void overflowWhileParsingIsReportedOnce_data()
    {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("crowns, 5000 digits") << Field::Crowns << "";
        // The e is dropped and the point rewritten before parsing, so this row overflows only
        // after the text has been cleaned.
        QTest::newRow("crowns, 5000 digits with point and e") << Field::Crowns << ".5e";
        QTest::newRow("euros, 5000 digits") << Field::Euros << "";
        QTest::newRow("euros, 5000 digits with point") << Field::Euros << ".5";
    }

    void overflowWhileParsingIsReportedOnce()
    {
        QFETCH(Field, field);
        QFETCH(QString, suffix);

        OverflowCount overflows;
        MemoryWindow window(overflows.sink());
        if (field == Field::Euros) {
            window.pressTab();
        }
        MemoryField& edited = field == Field::Crowns ? window.edtSK : window.edtEURO;
        MemoryField& other = field == Field::Crowns ? window.edtEURO : window.edtSK;
        // Taken after the Tab and before the paste; it is the placeholder of the field not being
        // edited.
        const QString otherBefore = textOf(other);
        pasteOverAll(edited, std::string(5000, '7') + suffix.toStdString());

        // Comparing the whole list checks the count and the wording together, so a second report
        // from a nested run would fail.
        QCOMPARE(overflows.messages, std::vector<std::string>{std::string(brevina::overflowMessage)});
        QCOMPARE(textOf(other), otherBefore);  // nothing converted
        QVERIFY(bothIdle(window));
        convertsAgainFromTheOtherField(window, field);
    }

    // A euro amount that parses but whose crown value exceeds the range.
    void overflowInConversionToCrowns()
    {
        OverflowCount overflows;
        MemoryWindow window(overflows.sink());
        window.pressTab();
        // 5 * 10^4930 still parses, but multiplied by 30.126 it is about 1.5 * 10^4932, which is
        // out of range. Fewer zeros could let the conversion succeed, more could already fail the
        // parse.
        const std::string fiveTimesTenTo4930 = "5" + std::string(4930, '0');
        pasteOverAll(window.edtEURO, fiveTimesTenTo4930);

        QCOMPARE(overflows.messages.size(), std::size_t{1});
        QCOMPARE(textOf(window.edtSK), QString("Sk"));
        // Unlike a text that does not parse, an amount that overflows stays in the field.
        QCOMPARE(window.edtEURO.text(), fiveTimesTenTo4930);  // not restored
        QVERIFY(bothIdle(window));
        convertsAgainFromTheOtherField(window, Field::Euros);
    }

private:
    // Shows that the overflow left no flag busy, since a busy field blocks conversion from the
    // other one. The checks return only from this helper, so callers put it last.
    static void convertsAgainFromTheOtherField(MemoryWindow& window, Field overflowed)
    {
        window.pressTab();
        if (overflowed == Field::Crowns) {
            typeKeys(window.edtEURO, "1");
            QCOMPARE(textOf(window.edtSK), QString("30,13 Sk"));
        } else {
            typeKeys(window.edtSK, "1");
            QCOMPARE(textOf(window.edtEURO), QString("0,03 €"));
        }
    }
};

QTEST_APPLESS_MAIN(TestPairedFieldsLimits)
#include "test_paired_fields_limits.moc"
