// SPDX-License-Identifier: MIT
// What each amount field may hold once an event has been handled, checked by
// fuzz_paired_fields after every event.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "amount_text/parse.h"
#include "memory_field.h"

namespace brevina::fuzzing {

// One field's side of the check. Its text must be:
// - free of "." and of "e" and "E" (the handlers clean every one away), and
// - empty, or
// - a text whose point form (suffix stripped, first "," turned into ".")
//   parses, or
// - the placeholder the window starts with ("Sk", "€"), which does not
//   parse and stays until the field is first changed, or
// - a text whose point form overflows, in one of two ways only:
//   (a) the user's own amount, beyond the number range: the handler reported
//       the overflow and left the text in place. Then the text is what the
//       event left in this field (its first handler run saw it), apart from
//       the cleaned marks: dropping every ".", ",", "e" and "E" from both
//       gives the same characters.
//   (b) a computed amount (sign, digits, ",", decimals, suffix) of 4933
//       digits or more. Parse reads every digit, decimals included, as one
//       integer before it scales, so the fixed-notation text of an amount
//       near the top of the range (above about 1.19e4930 at 2 decimals)
//       cannot be read back; fewer than 4933 digits stay below
//       10^4932 < 1.19e4932 and always can.
// A text that does not parse stays acceptable for as long as it is left
// unchanged. Any other text that does not parse is a broken rule: a failed
// parse always restores the last amount or empties both fields.
class FieldInvariants {
public:
    // `field` holds its placeholder, as in a window just shown.
    FieldInvariants(const MemoryField& field, std::string_view suffix, std::string_view name)
        : field_(field),
          suffix_(suffix),
          name_(name),
          acceptedUnparsedText_(field.text())
    { }

    // Before each event: nothing is known yet about what it leaves here.
    void startEvent();
    // A handler run of this field that no other handler run encloses: the
    // text it sees is what the event left in the field.
    void outermostHandlerRuns();
    // After each event; `overflowReported` tells whether any handler
    // reported an overflow during it. Aborts on a broken rule.
    void checkAfterEvent(bool overflowReported);

private:
    ParseStatus statusOf(const std::string& text);
    bool isLeftByTheUser(const std::string& text, bool overflowReported) const;
    bool isComputedAmountBeyondReadBack(std::string_view text) const;

    const MemoryField& field_;
    std::string_view suffix_;
    std::string_view name_;
    std::optional<std::string> leftByEvent_;
    std::string checkedText_;
    ParseStatus checkedStatus_ = ParseStatus::Invalid;  // of the empty text
    std::optional<std::string> acceptedUnparsedText_;  // the placeholder, or the user's amount beyond the range
};

}  // namespace brevina::fuzzing
