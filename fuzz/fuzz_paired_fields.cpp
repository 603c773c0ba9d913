// SPDX-License-Identifier: MIT
// Random sequences of user events on a freshly started window: the two
// in-memory amount fields bound to the calculator's handlers.
//
// The input decodes into events, one after another: type a character into
// the focused field, paste a short text, copy the selection and paste it
// again (so that texts can grow to thousands of digits), backspace, delete,
// select all, move the caret, Tab or Shift+Tab, a click into the other
// field, a choice of 2, 3 or 4 decimals, and a write of a short text into
// either field as the program itself would make it.
//
// After every event:
// - both idle flags are true;
// - each field holds what FieldInvariants allows (field_invariants.h): no
//   ".", "e" or "E", and empty, or an amount that parses, or one beyond the
//   range that the user left there;
// - handler runs never nest deeper than two: the handler of the edited
//   field, and inside it either the other field's handler, run by the write
//   of the result, or the same handler again, run by a write of the field's
//   own cleaned or restored text, which the running call takes up at once.
//   (A computed text has no "." or "e" to clean, so the other field's
//   handler never writes its own field.)
// ASan and UBSan watch every step; a crash or a broken rule aborts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "amount_text/conversion.h"
#include "byte_reader.h"
#include "field_invariants.h"
#include "fuzz_check.h"
#include "memory_window.h"

using namespace brevina;
using namespace brevina::fuzzing;

namespace {

constexpr int deepestNesting = 2;
constexpr std::size_t longestShortText = 16;
// Copy and paste stop growing a field here: room for amounts beyond the
// number range (4933 digits and more), while no event gets slow enough to
// hold up the search.
constexpr std::size_t longestField = 8 * 1024;

// Typed characters: the printable ASCII ones, and a few others a user could
// type, all multi-byte in UTF-8 (the euro sign among them).
constexpr char32_t otherTypedCharacters[] = {U'\u20AC', U'\u00E9', U'\u00C9', U'\u00A0', U'\u0161', U'\U0001F4B6'};

// Tab stands for Shift+Tab as well: with two fields, both move the focus to
// the other one.
enum class Event {
    Type,
    Paste,
    Copy,
    PasteCopied,
    Backspace,
    Delete,
    SelectAll,
    Home,
    End,
    PlaceCaret,
    Tab,
    ClickIntoOther,
    ChoosePrecision,
    WriteCrowns,
    WriteEuros,
    Count
};

class Session {
public:
    Session()
        : window_([this](std::string_view) { overflowReported_ = true; }),
          crowns_(window_.edtSK, crownSuffix, "edtSK"),
          euros_(window_.edtEURO, euroSuffix, "edtEURO")
    {
        window_.edtSK.onChange([this] { countedRun(crowns_, [this] { window_.fields.edtSKChange(); }); });
        window_.edtEURO.onChange([this] { countedRun(euros_, [this] { window_.fields.edtEUROChange(); }); });
    }

    void run(ByteReader& input)
    {
        while (!input.atEnd()) {
            startEvent();
            handle(static_cast<Event>(input.choose(static_cast<std::size_t>(Event::Count))), input);
            checkAfterEvent();
        }
    }

private:
    // Every handler run goes through here, counted: the field edits run the
    // change handlers, and so do the rounding choices, directly.
    void countedRun(FieldInvariants& field, const std::function<void()>& handler)
    {
        if (depth_ == 0) {
            field.outermostHandlerRuns();
        }
        ++depth_;
        check(depth_ <= deepestNesting, "handler runs nest at most two deep");
        handler();
        --depth_;
    }

    void startEvent()
    {
        overflowReported_ = false;
        crowns_.startEvent();
        euros_.startEvent();
    }

    void checkAfterEvent()
    {
        check(window_.fields.skIdle() && window_.fields.euroIdle(), "both idle flags are true after an event");
        crowns_.checkAfterEvent(overflowReported_);
        euros_.checkAfterEvent(overflowReported_);
    }

    void handle(Event event, ByteReader& input);
    void choosePrecision(std::size_t choice);
    void pasteCopied();
    static char32_t typedCharacter(std::uint8_t byte);

    MemoryWindow window_;
    FieldInvariants crowns_;
    FieldInvariants euros_;
    std::string copied_;
    int depth_ = 0;
    bool overflowReported_ = false;
};

void Session::handle(Event event, ByteReader& input)
{
    MemoryField& focused = window_.focusedField();
    switch (event) {
    case Event::Type: focused.type(typedCharacter(input.next())); break;
    case Event::Paste: focused.paste(input.text(longestShortText)); break;
    case Event::Copy: copied_ = focused.textRef().substr(focused.selectionStart(), focused.selectionLength()); break;
    case Event::PasteCopied: pasteCopied(); break;
    case Event::Backspace: focused.backspace(); break;
    case Event::Delete: focused.deleteForward(); break;
    case Event::SelectAll: focused.selectAll(); break;
    case Event::Home: focused.placeCaret(0); break;
    case Event::End: focused.placeCaret(focused.textRef().size()); break;
    case Event::PlaceCaret: focused.placeCaret(input.next()); break;
    case Event::Tab: window_.pressTab(); break;
    case Event::ClickIntoOther: {
        MemoryField& other = &focused == &window_.edtSK ? window_.edtEURO : window_.edtSK;
        clickInto(focused, other, input.next());
        break;
    }
    case Event::ChoosePrecision: choosePrecision(input.choose(precisionCount)); break;
    case Event::WriteCrowns: window_.edtSK.setText(std::string(input.text(longestShortText))); break;
    case Event::WriteEuros: window_.edtEURO.setText(std::string(input.text(longestShortText))); break;
    case Event::Count: break;
    }
}

// The rounding menu runs the focused field's handler itself, not through a
// write, so it is counted here as an outermost run.
void Session::choosePrecision(std::size_t choice)
{
    PairedFields& fields = window_.fields;
    FieldInvariants& focused = window_.edtSK.focused() ? crowns_ : euros_;
    const Precision precision = precisionRows[choice].precision;
    countedRun(focused, [&fields, precision] { fields.RoundClick(precision); });
}

void Session::pasteCopied()
{
    MemoryField& focused = window_.focusedField();
    if (focused.textRef().size() - focused.selectionLength() + copied_.size() <= longestField) {
        focused.paste(copied_);
    }
}

char32_t Session::typedCharacter(std::uint8_t byte)
{
    constexpr std::uint8_t firstPrintable = 0x20;
    constexpr std::uint8_t lastPrintable = 0x7E;
    if (byte >= firstPrintable && byte <= lastPrintable) {
        return byte;
    }
    return otherTypedCharacters[byte % std::size(otherTypedCharacters)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteReader input(data, size);
    Session session;
    session.run(input);
    return 0;
}
