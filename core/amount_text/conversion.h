// SPDX-License-Identifier: MIT
// The fixed conversion rate, and one amount text converted into the other
// currency: the one step that the window's fields, the page and
// brevina-convert share, so that all give the same digits for the same
// amount.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "amount_text/conversion_direction.h"
#include "amount_text/precision.h"
#include "number/extended.h"

namespace brevina {

// Crowns per euro, 30.126, as the fraction the integer route computes with.
inline constexpr std::uint64_t crownsPerThousandEuros = 30126;
inline constexpr std::uint64_t thousandEuros = 1000;

// The same rate as the extended value nearest to that fraction, built from
// its exact bits (30.126 - 8.47e-19 = 30.1259999999999999991534549...);
// conversion.cpp checks at compile time that they are the nearest.
inline constexpr ExtendedBits fixedRateBits{false, 0x4003, 0xF1020C49BA5E353FULL};
Extended fixedRate();

inline constexpr std::string_view crownSuffix = " Sk";
inline constexpr std::string_view euroSuffix = " \u20AC";  // a blank and the euro sign

// The suffix of the currency an amount is converted into.
constexpr std::string_view resultSuffix(ConversionDirection direction)
{
    return direction == ConversionDirection::CrownsToEuros ? euroSuffix : crownSuffix;
}

// The message with which an amount beyond the extended range is reported.
inline constexpr std::string_view overflowMessage = "Floating point overflow";

// crowns / Rate, rounded once. Cannot overflow.
inline Extended toEuro(Extended crowns, Extended rate) { return crowns / rate; }

// euros * Rate, rounded once; nothing when the product exceeds the extended
// range (euro amounts above about 3.9e4930). Inline like toEuro, so that the
// product stays in the registers on its way to the text.
inline std::optional<Extended> toCrowns(Extended euros, Extended rate)
{
    const Extended crowns = euros * rate;
    if (euros.isFinite() && !crowns.isFinite())
        return std::nullopt;
    return crowns;
}

// The separator a converted amount is written with for a decimal separator
// taken from the locale: its first "." turned into ",", so that a field
// shows a comma even where the locale writes a point.
// Example: "." gives ","; "·" stays "·".
std::string shownSeparator(std::string_view decimalSeparator);

enum class ConversionStatus {
    Converted,  // text holds the converted amount
    NotAnAmount,  // the text does not fit; errorPosition says where
    AmountBeyondRange,  // the amount read exceeds the number range
    ResultBeyondRange,  // the amount was read, its value in crowns exceeds the range
};

struct ConvertedAmount {
    ConversionStatus status = ConversionStatus::NotAnAmount;
    std::string text;  // only for Converted, such as "0,03 €"
    // 1-based position of the first character that does not fit, as
    // parseAmount gives it; only for NotAnAmount.
    std::size_t errorPosition = 0;
};

// The one way into a conversion. Reads `pointForm` as parseAmount does (a
// "." as the decimal mark, no suffix), converts it at the fixed rate in
// `direction` (crowns are divided by the rate, euros multiplied, rounded
// once) and writes it with decimalsOf(precision) decimals as amountText
// does, with shownSeparator(decimalSeparator) and then `suffix`.
//
// The text is read once. A plain decimal (readPlainDecimal) is first tried
// on the integer route (integer_conversion.h), which vouches for the usual
// amount with integers alone; whatever it declines goes on to the extended
// route, which is right for every amount. Both give the same text.
// Example: "1000.50" from crowns at 2 decimals with "." and " €" gives
// "33,21 €" (33.2105...).
ConvertedAmount convertAmountText(std::string_view pointForm, ConversionDirection direction, Precision precision,
                                  std::string_view decimalSeparator, std::string_view suffix);

}  // namespace brevina
