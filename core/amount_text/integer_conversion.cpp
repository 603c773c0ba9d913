// SPDX-License-Identifier: MIT
#include "amount_text/integer_conversion.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "amount_text/conversion.h"
#include "amount_text/decimal_units.h"

namespace brevina {

namespace {

using decimal_units::powersOfTen;

// Decimals of a typed amount that the integer route takes: the divisor
// 30126 * 10^c below, and twice a remainder of it, stay under 2^64 up to
// c = 14.
constexpr int maxAmountDecimals = 14;
static_assert(crownsPerThousandEuros >= thousandEuros &&
              crownsPerThousandEuros <= std::numeric_limits<std::uint64_t>::max() / 2 / powersOfTen[maxAmountDecimals]);

// The bounds within which the extended route's S is close enough. A
// converted amount of q units, 1 <= q < 2^40 < 10^13, has at most 13 digits
// up to the n-th decimal; with E one too large, E + n is at most 14, so one
// unit of the n-th decimal spans at least 10^4 units of S. S is within two of
// its units of the exact value: its powers of ten are exact (10^c for c <= 14,
// 10^(18 - E) for E >= -4, as q >= 1), which leaves four roundings of at most
// 2^-64 each (the quotient by 10^c, the rate, the quotient by the rate, the
// product with 10^(18 - E)), the rounding to an integer and the correcting
// division by ten. That is less than 1/5000 of a unit of the n-th decimal:
// a fraction r / D more than 1/4096 away from a half is cut on the same side
// by S.
constexpr std::uint64_t unitsBound = std::uint64_t{1} << 40;
constexpr std::uint64_t halfMarginDivisor = 2048;  // |2r - D| > D / 2048, i.e. |r / D - 1/2| > 1/4096

// The converted amount in units of the n-th decimal is A * multiplier / D,
// D = divisorFactor * 10^c:
//   crowns to euros: A / 10^c * 1000 / 30126 * 10^n = A * 10^(n + 3) / (30126 * 10^c)
//   euros to crowns: A / 10^c * 30126 / 1000 * 10^n = A * 30126 * 10^n / (1000 * 10^c)
struct IntegerRoute {
    std::uint64_t multiplier = 0;
    std::uint64_t divisorFactor = 0;
    std::uint64_t largestDigits = 0;  // the largest A whose product with the multiplier fits 64 bits
};

constexpr IntegerRoute routeWith(std::uint64_t multiplier, std::uint64_t divisorFactor)
{
    return {multiplier, divisorFactor, std::numeric_limits<std::uint64_t>::max() / multiplier};
}

constexpr IntegerRoute toEurosRoute(std::size_t decimals)
{
    return routeWith(powersOfTen[decimals + 3], crownsPerThousandEuros);
}

constexpr IntegerRoute toCrownsRoute(std::size_t decimals)
{
    return routeWith(crownsPerThousandEuros * powersOfTen[decimals], thousandEuros);
}

// The bounds above hold up to this many decimals n of the result: 10^(n + 3)
// is one of the powers of ten, and 10^(18 - E) for the least E, -n, is exact
// (5^k fits the 64-bit significand up to k = 27).
constexpr int maxResultDecimals = 9;

// One route for each precision, in the order of precisionRows.
template <IntegerRoute (*route)(std::size_t)>
constexpr std::array<IntegerRoute, precisionCount> routesForEveryPrecision()
{
    std::array<IntegerRoute, precisionCount> routes{};
    for (std::size_t i = 0; i < precisionCount; ++i) {
        const int decimals = decimalsOf(precisionRows[i].precision);
        if (decimals > maxResultDecimals)
            throw "a precision beyond the integer route's bounds";  // stops the compilation
        routes[i] = route(static_cast<std::size_t>(decimals));
    }
    return routes;
}

constexpr std::array<IntegerRoute, precisionCount> toEurosRoutes = routesForEveryPrecision<toEurosRoute>();
constexpr std::array<IntegerRoute, precisionCount> toCrownsRoutes = routesForEveryPrecision<toCrownsRoute>();

const IntegerRoute& routeFor(ConversionDirection direction, Precision precision)
{
    const std::size_t index = indexOf(precision);
    return direction == ConversionDirection::CrownsToEuros ? toEurosRoutes[index] : toCrownsRoutes[index];
}

// The units the text shows, rounded half up from the exact fraction; nothing
// outside the bounds above.
std::optional<std::uint64_t> unitsOnIntegers(const PlainDecimal& amount, const IntegerRoute& route)
{
    if (amount.decimals > maxAmountDecimals || amount.digits > route.largestDigits)
        return std::nullopt;
    const std::uint64_t numerator = amount.digits * route.multiplier;
    const std::uint64_t divisor = route.divisorFactor * powersOfTen[static_cast<std::size_t>(amount.decimals)];
    const std::uint64_t q = numerator / divisor;
    const std::uint64_t r = numerator % divisor;
    if (q == 0 || q >= unitsBound)
        return std::nullopt;
    const std::uint64_t twiceR = 2 * r;  // below 2 * 30126 * 10^14 < 2^64
    const std::uint64_t distanceFromHalf = twiceR > divisor ? twiceR - divisor : divisor - twiceR;
    if (distanceFromHalf <= divisor / halfMarginDivisor)
        return std::nullopt;
    return q + (twiceR > divisor ? 1u : 0u);
}

}  // namespace

std::optional<std::uint64_t> convertedUnitsOnIntegers(const PlainDecimal& amount, ConversionDirection direction,
                                                      Precision precision)
{
    return unitsOnIntegers(amount, routeFor(direction, precision));
}

std::optional<std::string> convertedTextOnIntegers(const PlainDecimal& amount, ConversionDirection direction,
                                                   Precision precision, std::string_view separator,
                                                   std::string_view suffix)
{
    if (!decimal_units::writesUnitsWith(separator, suffix))
        return std::nullopt;
    const std::optional<std::uint64_t> units = convertedUnitsOnIntegers(amount, direction, precision);
    if (!units)
        return std::nullopt;
    return decimal_units::writeUnits(*units, amount.negative, decimalsOf(precision), separator, suffix);
}

}  // namespace brevina
