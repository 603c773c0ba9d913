// SPDX-License-Identifier: MIT
// The fixed conversion rate and the two directions of conversion.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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
// formatAmount, then its first "." turned into ",", then the suffix.
// Example: displayAmount(0.0332..., Precision::Two, ".", euroSuffix) gives "0,03 €".
std::string displayAmount(Extended value, Precision precision, std::string_view decimalSeparator,
                          std::string_view suffix);

}  // namespace brevina
