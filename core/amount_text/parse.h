// SPDX-License-Identifier: MIT
// Reading an amount text (in point form: "." as the decimal mark, no suffix).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "number/extended.h"

namespace brevina {

enum class ParseStatus {
    Ok,  // the whole text is a number; value holds it
    Invalid,  // the text does not fit the grammar; errorPosition says where
    Overflow,  // the number exceeds the extended range ("Floating point overflow")
};

struct ParseResult {
    ParseStatus status = ParseStatus::Invalid;
    Extended value;
    // 1-based position of the first character that does not fit; the end of
    // the text counts as length + 1 and the empty text gives 1. Only for Invalid.
    std::size_t errorPosition = 0;
};

// Grammar, for the whole text: blanks (U+0020 only), at most one sign, digits,
// optionally "." and digits, optionally "e" or "E", an optional sign and at
// least one digit. A text that ends after its blanks and sign fails (the empty
// text, blanks only, a lone sign); a lone "." gives 0; "-." gives -0.
// Example: "1.5.2" is Invalid at position 4.
//
// Value: every digit, before and after the point, is accumulated as
// A := A * 10 + d, each step rounded; A is then scaled by the decimal
// exponent with the three-table power-of-ten routine of pow10.h and negated
// for "-". Up to 19 significant digits and 27 decimals this is the correctly
// rounded value of the decimal number; longer texts accumulate rounding
// step by step, exactly as described.
//
// Overflow: an accumulation step or the scaling turns the value into an
// infinity (about 4933 digits, or an exponent beyond the range; a scale of
// 5120 or more counts even for 0). The digits are read before whatever follows
// them, so digits that overflow report Overflow even when a misfit character
// comes later. Time is linear in the length of the text.
ParseResult parseAmount(std::string_view text);

// An amount as a field holds it: an optional sign, digits, optionally "." and
// digits, at most 19 digits in all and nothing else. Its A is the integer of
// all its digits (below 10^19, exact as above), its scale minus its number of
// decimals; neither step can overflow, and parseAmount reads its value as
// A / 10^c, rounded once.
struct PlainDecimal {
    bool negative = false;
    std::uint64_t digits = 0;  // A
    int decimals = 0;  // c
};

// Reads a plain decimal in one pass; nothing for any other text (blanks, an
// exponent, more digits, a misfit, a text that ends after its sign), which
// parseAmount reads in its general steps.
// Example: "-12.50" gives negative, A = 1250, c = 2.
std::optional<PlainDecimal> readPlainDecimal(std::string_view text);

// The value parseAmount gives for the plain decimal's text: A / 10^c,
// rounded once, negated for "-".
Extended plainDecimalValue(const PlainDecimal& plain);

// parseAmount's general steps alone, for a caller that has already found
// that the text is not a plain decimal: the same result for every text.
ParseResult parseAmountStepByStep(std::string_view text);

}  // namespace brevina
