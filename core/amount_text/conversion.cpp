// SPDX-License-Identifier: MIT
#include "amount_text/conversion.h"

#include "amount_text/decimal_units.h"
#include "amount_text/format.h"
#include "amount_text/integer_conversion.h"
#include "amount_text/parse.h"
#include "amount_text/replace_first.h"

namespace brevina {

namespace {

__extension__ typedef unsigned __int128 Wide;

// The extended value nearest numerator / denominator, ties to even, for a
// quotient of at least 1: the significand is the quotient scaled into
// [2^63, 2^64) and rounded once.
constexpr ExtendedBits nearestExtended(std::uint64_t numerator, std::uint64_t denominator)
{
    int exponent = 0;  // 2^exponent <= numerator / denominator < 2^(exponent + 1)
    while (Wide{numerator} >= (Wide{denominator} << (exponent + 1)))
        ++exponent;
    const Wide scaled = Wide{numerator} << (63 - exponent);
    Wide significand = scaled / denominator;
    const Wide twiceRemainder = 2 * (scaled % denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && (significand & 1) != 0))
        ++significand;
    if ((significand >> 64) != 0) {  // rounded up to 2^64: one binade higher
        significand >>= 1;
        ++exponent;
    }
    return {false, static_cast<std::uint16_t>(extendedExponentBias + exponent),
            static_cast<std::uint64_t>(significand)};
}

// The extended route and the integer route convert at one rate.
static_assert(nearestExtended(crownsPerThousandEuros, thousandEuros) == fixedRateBits);

// "." and ",", which every locale's separator is in practice, are shown as
// this one.
constexpr std::string_view usualShownSeparator = ",";

bool isUsualSeparator(std::string_view decimalSeparator) { return decimalSeparator == "." || decimalSeparator == ","; }

// The extended route from the value read: the conversion rounded once, then
// its text.
ConvertedAmount convertValue(Extended amount, ConversionDirection direction, Precision precision,
                             std::string_view separator, std::string_view suffix)
{
    if (direction == ConversionDirection::CrownsToEuros)
        return {ConversionStatus::Converted, amountText(toEuro(amount, fixedRate()), precision, separator, suffix), 0};
    const std::optional<Extended> crowns = toCrowns(amount, fixedRate());
    if (!crowns)
        return {ConversionStatus::ResultBeyondRange, {}, 0};
    return {ConversionStatus::Converted, amountText(*crowns, precision, separator, suffix), 0};
}

}  // namespace

Extended fixedRate() { return Extended::fromBits(fixedRateBits); }

std::string shownSeparator(std::string_view decimalSeparator)
{
    // The usual separators, "." and ",", need no search.
    if (isUsualSeparator(decimalSeparator))
        return std::string(usualShownSeparator);
    return replaceFirst(decimalSeparator, ".", ",");
}

ConvertedAmount convertAmountText(std::string_view pointForm, ConversionDirection direction, Precision precision,
                                  std::string_view decimalSeparator, std::string_view suffix)
{
    // The usual separator is written from a constant: a conversion on every
    // keystroke builds no string but its result.
    const bool usualSeparator = isUsualSeparator(decimalSeparator);
    const std::string unusualSeparator = usualSeparator ? std::string() : shownSeparator(decimalSeparator);
    const std::string_view separator = usualSeparator ? usualShownSeparator : std::string_view(unusualSeparator);
    if (const std::optional<PlainDecimal> plain = readPlainDecimal(pointForm)) {
        const std::optional<std::uint64_t> units = decimal_units::writesUnitsWith(separator, suffix)
            ? convertedUnitsOnIntegers(*plain, direction, precision)
            : std::nullopt;
        if (units) {
            // Written once, into the result itself.
            return {ConversionStatus::Converted,
                    decimal_units::writeUnits(*units, plain->negative, decimalsOf(precision), separator, suffix), 0};
        }
        return convertValue(plainDecimalValue(*plain), direction, precision, separator, suffix);
    }
    const ParseResult parsed = parseAmountStepByStep(pointForm);
    if (parsed.status == ParseStatus::Invalid)
        return {ConversionStatus::NotAnAmount, {}, parsed.errorPosition};
    if (parsed.status == ParseStatus::Overflow)
        return {ConversionStatus::AmountBeyondRange, {}, 0};
    return convertValue(parsed.value, direction, precision, separator, suffix);
}

}  // namespace brevina
