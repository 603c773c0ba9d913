// SPDX-License-Identifier: MIT
// Steps 4 and 5 of formatting on integers; see decimal_units.h.
#include "amount_text/decimal_units.h"

#include <array>
#include <cassert>

namespace brevina::decimal_units {

namespace {

// Step 4 divides S by a power of ten that depends on the value, and a 64-bit
// division takes tens of cycles; a multiplication by a reciprocal gives the
// same quotient (Granlund and Montgomery, "Division by invariant integers
// using multiplication", 1994): for 2^l >= 10^k and every x below 2^60,
// floor(x / 10^k) = floor(x * m / 2^(60 + l)) with m = ceil(2^(60 + l) / 10^k),
// because m * 10^k exceeds 2^(60 + l) by less than 10^k <= 2^l. S is below
// 10^18 < 2^60, and m below 2^61 fits 64 bits; the product needs 128.
__extension__ typedef unsigned __int128 Wide;
constexpr int dividendBits = 60;
static_assert(powersOfTen[significantDigits] < (std::uint64_t{1} << dividendBits));

struct Reciprocal {
    std::uint64_t multiplier = 0;  // m
    int shift = 0;  // 60 + l
};

// The reciprocals of 10^k for k = 0..18.
constexpr std::array<Reciprocal, significantDigits + 1> reciprocalsOfPowersOfTen = [] {
    std::array<Reciprocal, significantDigits + 1> reciprocals{};
    for (std::size_t k = 0; k < reciprocals.size(); ++k) {
        int l = 0;  // the least l with 2^l >= 10^k
        while ((std::uint64_t{1} << l) < powersOfTen[k])
            ++l;
        const Wide twoToShift = Wide{1} << (dividendBits + l);
        reciprocals[k] = {static_cast<std::uint64_t>((twoToShift + powersOfTen[k] - 1) / powersOfTen[k]),
                          dividendBits + l};
    }
    return reciprocals;
}();

// floor(x / 10^k) for x below 2^60.
std::uint64_t dividedByPowerOfTen(std::uint64_t x, int k)
{
    const Reciprocal& r = reciprocalsOfPowersOfTen[static_cast<std::size_t>(k)];
    return static_cast<std::uint64_t>((Wide{x} * r.multiplier) >> r.shift);
}

// Two decimal digits at a time, "00" to "99": half the divisions of one digit
// at a time.
constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The decimal digits of `value` (at least "0"), written to end at `end`;
// returns where they start.
char* writeDigitsBackwards(std::uint64_t value, char* end)
{
    char* at = end;
    while (value >= 100) {
        const std::size_t pair = 2 * static_cast<std::size_t>(value % 100);
        value /= 100;
        *--at = digitPairs[pair + 1];
        *--at = digitPairs[pair];
    }
    if (value >= 10) {
        const std::size_t pair = 2 * static_cast<std::size_t>(value);
        *--at = digitPairs[pair + 1];
        *--at = digitPairs[pair];
    } else {
        *--at = static_cast<char>('0' + value);
    }
    return at;
}

// The text writeUnits makes is put together on the stack, back to front,
// and copied into its string once: a minus, at most 18 digits (the longest N
// is 10^17), the separator and the suffix.
constexpr std::size_t maxUnitDigits = significantDigits;
constexpr std::size_t unitTextCapacity = 64;
static_assert(maxSeparatorAndSuffix == unitTextCapacity - 1 - maxUnitDigits);

}  // namespace

std::uint64_t unitsAtDecimals(std::uint64_t s, int keptDigits)
{
    if (keptDigits < 0)
        return 0;
    const std::uint64_t keptAndFirstCut = dividedByPowerOfTen(s, significantDigits - 1 - keptDigits);
    const bool roundUp = keptAndFirstCut % 10 >= 5;
    return keptAndFirstCut / 10 + std::uint64_t{roundUp};
}

std::string writeUnits(std::uint64_t units, bool negative, int decimals, std::string_view separator,
                       std::string_view suffix)
{
    assert(writesUnitsWith(separator, suffix));
    std::array<char, unitTextCapacity> buffer;
    char* const end = buffer.data() + buffer.size();
    char* at = end - suffix.size();
    suffix.copy(at, suffix.size());
    std::uint64_t integerPart = units;
    for (int i = 0; i < decimals; ++i) {
        *--at = static_cast<char>('0' + integerPart % 10);
        integerPart /= 10;
    }
    at -= separator.size();
    separator.copy(at, separator.size());
    at = writeDigitsBackwards(integerPart, at);
    if (negative && units != 0)
        *--at = '-';
    return std::string(at, end);
}

}  // namespace brevina::decimal_units
