// SPDX-License-Identifier: MIT
#include "typed_amounts.h"

#include "fields/field_cleaning.h"

namespace brevina::bench {

namespace {

// Generates a repeatable list of price texts and a second list with the same prices in point form.
// A small seeded generator supplies the digits, and each amount consumes its draws in a fixed
// order: integer length, decimals, integer digits, fraction digits. Changing that order or adding
// a draw changes every later amount. Both lists are built on first use and then shared by
// reference.
constexpr std::size_t amountCount = 4096;
constexpr int maxIntegerDigits = 7;  // up to 9 999 999, next to the end point 10 000 000
constexpr int maxDecimals = 4;
constexpr int centDecimals = 2;  // an amount below one unit has at least cents

// splitmix64: a tiny generator whose output is the same on every platform,
// unlike the standard distributions.
constexpr std::uint64_t splitmixIncrement = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t splitmixMultiplier1 = 0xBF58476D1CE4E5B9ULL;
constexpr std::uint64_t splitmixMultiplier2 = 0x94D049BB133111EBULL;

bool allZeros(const std::string& digits) { return digits.find_first_not_of('0') == std::string::npos; }

}  // namespace

TypedAmountGenerator::TypedAmountGenerator(std::uint64_t seed) : state_(seed) { }

std::uint64_t TypedAmountGenerator::nextRandom()
{
    // Only the increment is stored in the state; the mixing below works on a copy. Unsigned
    // arithmetic wraps modulo 2^64, which the algorithm relies on.
    std::uint64_t z = (state_ += splitmixIncrement);
    z = (z ^ (z >> 30)) * splitmixMultiplier1;
    z = (z ^ (z >> 27)) * splitmixMultiplier2;
    return z ^ (z >> 31);
}

std::string TypedAmountGenerator::randomDigits(int count, bool leadingZeroAllowed)
{
    std::string digits;
    for (int i = 0; i < count; ++i) {
        const bool nonZero = i == 0 && !leadingZeroAllowed;
        // A barred leading zero gives 1 to 9, otherwise 0 to 9, with one draw either way.
        const std::uint64_t digit = nonZero ? 1 + nextRandom() % 9 : nextRandom() % 10;
        digits.push_back(static_cast<char>('0' + digit));
    }
    return digits;
}

std::string TypedAmountGenerator::next()
{
    const auto integerDigits = static_cast<int>(1 + nextRandom() % maxIntegerDigits);
    int decimals = static_cast<int>(nextRandom() % (maxDecimals + 1));
    // Only a one-digit integer part may be zero, so "0" can occur but "012" cannot.
    const std::string integerPart = randomDigits(integerDigits, integerDigits == 1);
    // A draw of "0" with one decimal is widened to two; if both digits then come out zero, "00"
    // becomes "01" and the amount is "0,01".
    if (integerPart == "0" && decimals < centDecimals)
        decimals = centDecimals;
    std::string fraction = randomDigits(decimals, true);
    if (integerPart == "0" && allZeros(fraction))
        fraction.back() = '1';  // 0,00 is no price
    return decimals == 0 ? integerPart : integerPart + ',' + fraction;
}

const std::vector<std::string>& typedAmounts()
{
    static const std::vector<std::string> amounts = [] {
        std::vector<std::string> result{"0,01", "10000000"};
        TypedAmountGenerator generator;
        while (result.size() < amountCount)
            result.push_back(generator.next());
        return result;
    }();
    return amounts;
}

const std::vector<std::string>& typedAmountsInPointForm()
{
    // The first call pays for building both lists, so it belongs outside a timed section.
    static const std::vector<std::string> pointForms = [] {
        std::vector<std::string> result;
        for (const std::string& amount : typedAmounts())
            result.push_back(pointFormOf(amount, " Sk"));
        return result;
    }();
    return pointForms;
}

}  // namespace brevina::bench
