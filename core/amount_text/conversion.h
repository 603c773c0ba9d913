// SPDX-License-Identifier: MIT
// The fixed conversion rate, the two directions of conversion, and one
// amount text converted into the other currency: the step that the window's
// change handlers and brevina-convert share, so that both give the same
// digits for the same amount.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "amount_text/conversion_direction.h"
#include "amount_text/parse.h"
#include "amount_text/precision.h"
#include "number/extended.h"

namespace brevina {

// Crowns per euro: the extended value nearest 30.126, built from its exact
// bits (30.126 - 8.47e-19 = 30.1259999999999999991534549...).
inline constexpr ExtendedBits fixedRateBits{false, 0x4003, 0xF1020C49BA5E353FULL};
Extended fixedRate();

inline constexpr std::string_view crownSuffix = " Sk";
inline constexpr std::string_view euroSuffix = " \u20AC";  // a blank and the euro sign

// The message with which an amount beyond the extended range is reported.
inline constexpr std::string_view overflowMessage = "Floating point overflow";

// crowns / Rate, rounded once. Cannot overflow.
inline Extended toEuro(Extended crowns, Extended rate) { return crowns / rate; }

// euros * Rate, rounded once; nothing when the product exceeds the extended
// range (euro amounts above about 3.9e4930). Inline like toEuro, so that the
// product stays in the registers on its way to the display.
inline std::optional<Extended> toCrowns(Extended euros, Extended rate)
{
    const Extended crowns = euros * rate;
    if (euros.isFinite() && !crowns.isFinite())
        return std::nullopt;
    return crowns;
}

// The only form in which a computed amount is written into a field:
// formatAmountWithSuffix with the field's decimal separator, then its first "."
// turned into ",", then the suffix. A field takes its separator from the
// locale, and still shows a comma where the locale writes a point.
// Example: displayAmount(0.0332..., Precision::Two, ".", euroSuffix) gives "0,03 €".
std::string displayAmount(Extended value, Precision precision, std::string_view decimalSeparator,
                          std::string_view suffix);

enum class ConversionStatus {
    Converted,  // value holds the converted amount
    NotAnAmount,  // the text does not fit; errorPosition says where
    AmountBeyondRange,  // the amount read exceeds the number range
    ResultBeyondRange,  // the amount was read, its value in crowns exceeds the range
};

struct AmountConversion {
    ConversionStatus status = ConversionStatus::NotAnAmount;
    Extended value;
    // 1-based position of the first character that does not fit, as
    // parseAmount gives it; only for NotAnAmount.
    std::size_t errorPosition = 0;
};

// Parses `pointForm` with parseAmount (a "." as the decimal mark, no suffix)
// and converts the value at `rate`: ToEuro divides, ToCrowns multiplies,
// rounded once. Example: "30.126" from crowns at the fixed rate gives 1.
AmountConversion convertAmount(std::string_view pointForm, ConversionDirection direction, Extended rate);

// The converted amount as the other field shows it: displayAmount with the
// suffix of the currency converted into (" €" or " Sk").
std::string convertedAmountText(Extended value, ConversionDirection direction, Precision precision,
                                std::string_view decimalSeparator);

}  // namespace brevina
