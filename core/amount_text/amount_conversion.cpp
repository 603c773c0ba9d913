// SPDX-License-Identifier: MIT
#include "amount_text/amount_conversion.h"

#include <optional>

#include "amount_text/conversion.h"

namespace brevina {

// Turns an amount text into a value in the other currency, with each failure reported as a status,
// and then that value into display text; both steps must be given the same direction.
AmountConversion convertAmount(std::string_view pointForm, ConversionDirection direction, Extended rate)
{
    const ParseResult parsed = parseAmount(pointForm);
    if (parsed.status == ParseStatus::Invalid)
        return {ConversionStatus::NotAnAmount, {}, parsed.errorPosition};
    if (parsed.status == ParseStatus::Overflow)
        return {ConversionStatus::AmountBeyondRange, {}, 0};
    if (direction == ConversionDirection::CrownsToEuros)
        return {ConversionStatus::Converted, toEuro(parsed.value, rate), 0};
    // The product can leave the range even when the amount itself was readable, so the optional
    // must be tested before it is dereferenced.
    const std::optional<Extended> crowns = toCrowns(parsed.value, rate);
    if (!crowns)
        return {ConversionStatus::ResultBeyondRange, {}, 0};
    return {ConversionStatus::Converted, *crowns, 0};
}

std::string convertedAmountText(Extended value, ConversionDirection direction, Precision precision,
                                std::string_view decimalSeparator)
{
    // The suffix follows the target currency, so `value` must already be converted: CrownsToEuros
    // appends the euro sign.
    const std::string_view suffix = direction == ConversionDirection::CrownsToEuros ? euroSuffix : crownSuffix;
    return displayAmount(value, precision, decimalSeparator, suffix);
}

}  // namespace brevina
