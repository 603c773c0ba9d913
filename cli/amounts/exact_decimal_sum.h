// SPDX-License-Identifier: MIT
// A sum of decimal amounts kept exactly, digit by digit, however long the
// amounts are (brevina-convert's, up to the number range's 4933 digits and
// beyond): the totals of --total, which must not round before the one
// conversion at the end.
#pragma once

#include <string>
#include <string_view>

namespace brevina::cli {

class ExactDecimalSum {
public:
    // Adds a decimal: an optional sign, digits, optionally one decimal mark
    // ("." or ",") and digits, as the converter's point form and its
    // converted texts write them ("-1234.5", "0,03"); nothing else.
    // Example: after add("29.90") and add("-0,9"), text() gives "29,00".
    void add(std::string_view decimal);
    // The same with the opposite sign.
    void subtract(std::string_view decimal);

    // The sum with a decimal comma, as many decimals as the longest amount
    // added, no sign for zero: "-1234,50", "0,00".
    std::string text() const { return written(','); }
    // The same with a decimal point, which the core's conversion reads.
    std::string pointForm() const { return written('.'); }

private:
    // Little-endian digits (0 to 9, not characters) of a magnitude,
    // `decimals_` of them after the point.
    using Digits = std::string;

    void addMagnitude(std::string_view decimal, bool negative);
    std::string written(char mark) const;

    Digits positive_;
    Digits negative_;
    std::size_t decimals_ = 0;
};

}  // namespace brevina::cli
