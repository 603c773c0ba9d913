// SPDX-License-Identifier: MIT
#include "field_invariants.h"

#include <algorithm>
#include <cstddef>

#include "amount_text/parse.h"
#include "fields/field_cleaning.h"
#include "fuzz_check.h"

namespace brevina::fuzzing {

namespace {

// The fewest digits whose integer can exceed the largest finite extended
// value, 1.19e4932: any integer of 4932 digits is below 10^4932.
constexpr std::size_t fewestDigitsBeyondRange = 4933;
// The bounds match the Precision choices, which write 2, 3 or 4 decimals.
constexpr std::size_t fewestDecimals = 2;
constexpr std::size_t mostDecimals = 4;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text without the marks the handlers rewrite, so that a user's text and
// its cleaned form compare equal.
std::string withoutCleanedMarks(std::string_view text)
{
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return c != '.' && c != ',' && c != 'e' && c != 'E'; });
    return kept;
}

std::string describe(std::string_view name, std::string_view text)
{
    // A field can hold thousands of digits, so the message is cut at 200 bytes and marked with
    // "...".
    constexpr std::size_t shownLength = 200;
    std::string detail(name);
    detail += " holds \"";
    detail += text.substr(0, shownLength);
    detail += text.size() > shownLength ? "...\"" : "\"";
    return detail;
}

}  // namespace

void FieldInvariants::startEvent() { leftByEvent_.reset(); }

void FieldInvariants::outermostHandlerRuns()
{
    // Only the first outermost run counts: by a later one in the same event, the field may already
    // hold text a handler wrote.
    if (!leftByEvent_) {
        leftByEvent_ = field_.text();
    }
}

void FieldInvariants::checkAfterEvent(bool overflowReported)
{
    const std::string& text = field_.textRef();
    check(text.find_first_of(".eE") == std::string::npos, "no \".\", \"e\" or \"E\" is left in a field",
          describe(name_, text));
    const ParseStatus status = statusOf(text);
    if (text.empty() || status == ParseStatus::Ok) {
        // Once the field is empty or parses, the exemption ends: a placeholder that came back
        // later would count as a new text.
        acceptedUnparsedText_.reset();
        return;
    }
    // An unchanged text passes even though this event reported no overflow for it.
    if (text == acceptedUnparsedText_) {
        return;
    }
    check(status == ParseStatus::Overflow, "a field never keeps a new text that does not parse", describe(name_, text));
    check(isLeftByTheUser(text, overflowReported) || isComputedAmountBeyondReadBack(text),
          "an amount beyond the range is the user's own or a computed one of 4933 digits or more",
          describe(name_, text));
    acceptedUnparsedText_ = text;
}

// Most events leave at least one field as it was: its status is known.
ParseStatus FieldInvariants::statusOf(const std::string& text)
{
    // The initial pair, empty text and Invalid, does no harm, because the caller accepts an empty
    // text whatever its status.
    if (text != checkedText_) {
        checkedText_ = text;
        checkedStatus_ = parseAmount(pointFormOf(text, suffix_)).status;
    }
    return checkedStatus_;
}

bool FieldInvariants::isLeftByTheUser(const std::string& text, bool overflowReported) const
{
    // "12.5" and its cleaned form "12,5" both reduce to "125". Without a handler run in this event
    // there is no text to compare, so the answer is false.
    return overflowReported && leftByEvent_ && withoutCleanedMarks(text) == withoutCleanedMarks(*leftByEvent_);
}

bool FieldInvariants::isComputedAmountBeyondReadBack(std::string_view text) const
{
    if (!text.ends_with(suffix_)) {
        return false;
    }
    text.remove_suffix(suffix_.size());
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    const std::size_t mark = text.find(',');
    if (mark == std::string_view::npos) {
        return false;
    }
    const std::size_t decimals = text.size() - mark - 1;
    const auto digitsOnly = [](std::string_view part) { return std::all_of(part.begin(), part.end(), isDigit); };
    // Subtracting 1 leaves out the comma: 4931 integer digits and 2 decimals make 4934 characters,
    // so 4933 digits, just enough. A second comma fails the digit test on the decimals.
    return mark > 0 && digitsOnly(text.substr(0, mark)) && digitsOnly(text.substr(mark + 1)) &&
        decimals >= fewestDecimals && decimals <= mostDecimals && text.size() - 1 >= fewestDigitsBeyondRange;
}

}  // namespace brevina::fuzzing
