// SPDX-License-Identifier: MIT
// The usual amount converted at the fixed rate with integers alone, the
// first route convertAmountText tries (conversion.h): the same text as the
// extended route, in a fraction of the time where the extended format is
// computed in software, as price lists of millions of amounts need.
//
// Why the texts agree. The extended route computes A / 10^c, divides by the
// rate, scales by 10^(18 - E) and rounds to the integer S, so S is within
// two units of its last digit of the exact value, whose E digits lie before
// the point. The text is then S cut half up at the n-th decimal. The exact
// value in units of the n-th decimal is a fraction q + r / D of integers;
// whenever it lies clearly away from a half (the margin below), the cut
// cannot fall on the other side of it, and the text is q, or q + 1 when the
// fraction exceeds a half, written with n decimals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "amount_text/conversion_direction.h"
#include "amount_text/parse.h"
#include "amount_text/precision.h"

namespace brevina {

// Converts the plain decimal `amount` at the fixed rate and writes it as
// amountText does with `separator` and `suffix`, when the integer route can
// vouch for the text: at most 14 decimals, a converted amount of at least one
// unit of the n-th decimal, below 2^40 such units, and more than 1/4096 of a
// unit away from a half. Nothing otherwise (also for a separator and suffix
// longer than decimal_units::maxSeparatorAndSuffix): the caller then takes
// the extended route, which is right for every amount.
// Example: 1000.50 from crowns at 2 decimals with "," and " €" gives
// "33,21 €" (33.2105...).
std::optional<std::string> convertedTextOnIntegers(const PlainDecimal& amount, ConversionDirection direction,
                                                   Precision precision, std::string_view separator,
                                                   std::string_view suffix);

// The same conversion's amount in units of the n-th decimal, the text's
// digits before decimal_units::writeUnits writes them with the sign, the
// separator and the suffix; nothing where convertedTextOnIntegers declines
// for the amount. For a caller that writes the text straight into its own
// result. Example: 1000.50 from crowns at 2 decimals gives 3321.
std::optional<std::uint64_t> convertedUnitsOnIntegers(const PlainDecimal& amount, ConversionDirection direction,
                                                      Precision precision);

}  // namespace brevina
