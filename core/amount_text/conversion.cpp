// SPDX-License-Identifier: MIT
#include "amount_text/conversion.h"

#include "amount_text/format.h"
#include "amount_text/replace_first.h"

namespace brevina {

Extended fixedRate() { return Extended::fromBits(fixedRateBits); }

std::string displayAmount(Extended value, Precision precision, std::string_view decimalSeparator,
                          std::string_view suffix)
{
    // The formatted text is an optional "-", digits, the separator and
    // digits, so its first "." can only lie in the separator: turning the
    // separator's first "." into "," before formatting gives the same text
    // without a second copy of it. The usual separators, "." and ",", need
    // no substitution at all.
    constexpr std::string_view point = ".";
    constexpr std::string_view comma = ",";
    if (decimalSeparator == point || decimalSeparator == comma)
        return formatAmountWithSuffix(value, precision, comma, suffix);
    if (decimalSeparator.find('.') == std::string_view::npos)
        return formatAmountWithSuffix(value, precision, decimalSeparator, suffix);
    return formatAmountWithSuffix(value, precision, replaceFirst(decimalSeparator, ".", ","), suffix);
}

AmountConversion convertAmount(std::string_view pointForm, ConversionDirection direction, Extended rate)
{
    const ParseResult parsed = parseAmount(pointForm);
    if (parsed.status == ParseStatus::Invalid)
        return {ConversionStatus::NotAnAmount, {}, parsed.errorPosition};
    if (parsed.status == ParseStatus::Overflow)
        return {ConversionStatus::AmountBeyondRange, {}, 0};
    if (direction == ConversionDirection::CrownsToEuros)
        return {ConversionStatus::Converted, toEuro(parsed.value, rate), 0};
    const std::optional<Extended> crowns = toCrowns(parsed.value, rate);
    if (!crowns)
        return {ConversionStatus::ResultBeyondRange, {}, 0};
    return {ConversionStatus::Converted, *crowns, 0};
}

std::string convertedAmountText(Extended value, ConversionDirection direction, Precision precision,
                                std::string_view decimalSeparator)
{
    const std::string_view suffix = direction == ConversionDirection::CrownsToEuros ? euroSuffix : crownSuffix;
    return displayAmount(value, precision, decimalSeparator, suffix);
}

}  // namespace brevina
