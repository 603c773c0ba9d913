// SPDX-License-Identifier: MIT
// A sum of decimal amounts kept exactly, digit by digit, however long the
// amounts are (brevina-convert's, up to the number range's 4933 digits and
// beyond): the totals of --total, which must not round before the one
// conversion at the end.
#pragma once

#include <cstdint>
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
    // Adds an amount that fits a machine number at `decimals_` decimals to
    // `pending_`; false, adding nothing, for any other.
    bool addedToPending(std::string_view integer, std::string_view fraction, bool negative);
    void movePendingToDigits();
    std::string written(char mark) const;

    Digits positive_;
    Digits negative_;
    std::size_t decimals_ = 0;
    // The amounts of a price list are short: most are added first as one
    // machine number, in units of the last of `decimals_` decimals ("29.90"
    // at 2 decimals is 2990), which moves into the digits before it could
    // overflow and before the decimals widen. The sum is the digits' and
    // this together.
    std::int64_t pending_ = 0;
};

}  // namespace brevina::cli
