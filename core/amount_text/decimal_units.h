// SPDX-License-Identifier: MIT
// The last steps of formatting for the usual amount, on integers: the cut at
// the decimals and the text, from the 18 significant digits of the value as
// one integer S with its decimal exponent E (|value| ~= S * 10^(E - 18)).
// They give the same text as the digit string of format.cpp, for every value
// that has at most 18 digits up to the n-th decimal: every amount below 10^16.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brevina::decimal_units {

// S has this many digits, leading zeros included.
inline constexpr int significantDigits = 18;

// 10^i for i = 0..18, exact in 64 bits.
inline constexpr std::array<std::uint64_t, significantDigits + 1> powersOfTen = [] {
    std::array<std::uint64_t, significantDigits + 1> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The longest separator and suffix together that writeUnits takes.
inline constexpr std::size_t maxSeparatorAndSuffix = 45;

// Whether writeUnits takes `separator` and `suffix`; a caller that finds
// them longer writes its text the general way.
constexpr bool writesUnitsWith(std::string_view separator, std::string_view suffix)
{
    return separator.size() + suffix.size() <= maxSeparatorAndSuffix;
}

// The amount in units of the n-th decimal, N, rounded half away from zero on
// the first digit cut off. `keptDigits` (E + n, below 18) is how many of S's
// 18 digits lie before the cut; when none does, N is 0. A carry past the
// first digit needs no care: N = 10^keptDigits is written like any other N.
// Example: S = 150630000000000000, E = 0, n = 2 keeps 15, cuts 0: N = 15.
std::uint64_t unitsAtDecimals(std::uint64_t s, int keptDigits);

// N / 10^n before the separator (at least "0"), N mod 10^n after it, a minus
// only when N is not zero, then the suffix. Precondition:
// writesUnitsWith(separator, suffix).
// Example: N = 15, n = 2, "," and " Sk" give "0,15 Sk".
std::string writeUnits(std::uint64_t units, bool negative, int decimals, std::string_view separator,
                       std::string_view suffix);

}  // namespace brevina::decimal_units
