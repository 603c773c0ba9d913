// SPDX-License-Identifier: MIT
// The numbers of decimals a converted amount is written with, and the one
// list of them, precisionRows. The paired fields, the integer route, the
// rounding menu and its keys, brevina-convert's --decimals and the page's
// menu, keys and price-list form are made from it or checked against it: a
// precision is added here, as one row with its text, and whatever else it
// needs fails to compile or fails a test until it is there.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace brevina {

enum class Precision { Two = 2, Three = 3, Four = 4 };

inline constexpr int decimalsOf(Precision precision) { return static_cast<int>(precision); }

struct PrecisionRow {
    Precision precision;
    // The number of places as the rounding menu names it; it starts with the
    // digit that chooses it there.
    std::string_view decimalPlaces;
};

// In the order of the rounding menu.
inline constexpr std::array precisionRows = {
    PrecisionRow{Precision::Two, "2 desatinné miesta"},
    PrecisionRow{Precision::Three, "3 desatinné miesta"},
    PrecisionRow{Precision::Four, "4 desatinné miesta"},
};

inline constexpr std::size_t precisionCount = precisionRows.size();

// The precision of the window and of brevina-convert at every start.
inline constexpr Precision startingPrecision = Precision::Two;

// Where `precision` stands in precisionRows.
constexpr std::size_t indexOf(Precision precision)
{
    std::size_t index = 0;
    while (index < precisionCount && precisionRows[index].precision != precision)
        ++index;
    return index;
}

// The precision with `decimals` decimals; nothing for a number not listed.
constexpr std::optional<Precision> precisionWithDecimals(int decimals)
{
    for (const PrecisionRow& row : precisionRows) {
        if (decimalsOf(row.precision) == decimals)
            return row.precision;
    }
    return std::nullopt;
}

// Each precision is chosen by its one digit (the menu's access key, Ctrl
// with the digit, --decimals, the page's Alt+Shift with the digit), so the
// decimals are 1 to 9, listed in ascending order, and the text starts with
// the digit.
constexpr bool precisionRowsAreChosenByOneDigit()
{
    int previous = 0;
    for (const PrecisionRow& row : precisionRows) {
        const int decimals = decimalsOf(row.precision);
        if (decimals <= previous || decimals > 9 || !row.decimalPlaces.starts_with(static_cast<char>('0' + decimals)))
            return false;
        previous = decimals;
    }
    return true;
}
static_assert(precisionRowsAreChosenByOneDigit());
static_assert(indexOf(startingPrecision) < precisionCount, "the starting precision is listed");

}  // namespace brevina
