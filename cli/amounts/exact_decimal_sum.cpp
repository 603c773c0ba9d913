// SPDX-License-Identifier: MIT
#include "amounts/exact_decimal_sum.h"

#include <algorithm>

namespace brevina::cli {

namespace {

using Digits = std::string;

// Makes room for `decimals` decimals in a magnitude that has `had`.
void widenDecimals(Digits& digits, std::size_t had, std::size_t decimals)
{
    // Index 0 holds the lowest digit, so new zeros go in at the front: 1.5 held as {5, 1} becomes
    // {0, 0, 5, 1} at three decimals. An empty magnitude is zero at every scale and stays empty.
    if (decimals > had && !digits.empty())
        digits.insert(0, decimals - had, 0);
}

// `digits` is text, highest digit first, while `sum` holds the values 0 to 9, lowest first, hence
// the walk from the back. `lowest` is the index in `sum` that the last character lands on.
void addDigitsAt(Digits& sum, std::string_view digits, std::size_t lowest)
{
    if (sum.size() < lowest + digits.size())
        sum.resize(lowest + digits.size(), 0);
    unsigned carry = 0;
    std::size_t at = lowest;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, ++at) {
        const unsigned value = static_cast<unsigned>(sum[at]) + static_cast<unsigned>(*digit - '0') + carry;
        sum[at] = static_cast<char>(value % 10);
        carry = value / 10;
    }
    // The carry may run past the added digits and lengthen the sum: {5, 9} plus "7" gives {2, 0,
    // 1}, which is 102.
    for (; carry != 0; ++at) {
        if (at == sum.size())
            sum.push_back(0);
        const unsigned value = static_cast<unsigned>(sum[at]) + carry;
        sum[at] = static_cast<char>(value % 10);
        carry = value / 10;
    }
}

// Compares magnitudes of the same number of decimals.
int compare(const Digits& a, const Digits& b)
{
    const std::size_t length = std::max(a.size(), b.size());
    for (std::size_t i = length; i-- > 0;) {
        const char x = i < a.size() ? a[i] : 0;
        const char y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// a - b for a >= b.
Digits difference(const Digits& a, const Digits& b)
{
    // With a >= b no borrow is left after the highest digit; the other order would lose it and
    // give a wrong magnitude.
    Digits result(a);
    int borrow = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const int value = result[i] - borrow - (i < b.size() ? b[i] : 0);
        borrow = value < 0 ? 1 : 0;
        result[i] = static_cast<char>(value + 10 * borrow);
    }
    return result;
}

// The digits of the machine number `units` added to `sum` from its lowest
// digit on.
void addUnits(Digits& sum, std::int64_t units)
{
    // Negating in unsigned arithmetic keeps the lowest int64_t value from overflowing.
    const std::uint64_t magnitude =
        units < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    addDigitsAt(sum, std::to_string(magnitude), 0);
}

// 10^18 < 2^62: an amount of at most 18 digits, added to a pending sum
// below 2^62 in magnitude, leaves it below 2^63.
constexpr std::size_t machineDigits = 18;
constexpr std::int64_t pendingLimit = std::int64_t{1} << 62;

}  // namespace

void ExactDecimalSum::add(std::string_view decimal)
{
    const bool negative = !decimal.empty() && decimal.front() == '-';
    if (!decimal.empty() && (decimal.front() == '-' || decimal.front() == '+'))
        decimal.remove_prefix(1);
    addMagnitude(decimal, negative);
}

// Adds the magnitude with its sign turned round, so subtracting "-5" adds 5.
void ExactDecimalSum::subtract(std::string_view decimal)
{
    const bool negative = !decimal.empty() && decimal.front() == '-';
    if (!decimal.empty() && (decimal.front() == '-' || decimal.front() == '+'))
        decimal.remove_prefix(1);
    addMagnitude(decimal, !negative);
}

void ExactDecimalSum::addMagnitude(std::string_view decimal, bool negative)
{
    const std::size_t mark = decimal.find_first_of(".,");
    const std::string_view integer = decimal.substr(0, mark);
    // Without the check for npos, `mark + 1` would wrap to 0 and a whole number would be read
    // again as its own fraction.
    const std::string_view fraction = mark == std::string_view::npos ? std::string_view() : decimal.substr(mark + 1);
    if (fraction.size() > decimals_) {
        // `pending_` counts units of the current scale, so it has to move before `decimals_`
        // changes: 150 at two decimals is 1.50, but would read as 0.150 at three.
        movePendingToDigits();
        widenDecimals(positive_, decimals_, fraction.size());
        widenDecimals(negative_, decimals_, fraction.size());
        decimals_ = fraction.size();
    }
    if (addedToPending(integer, fraction, negative))
        return;
    Digits& sum = negative ? negative_ : positive_;
    if (sum.size() < decimals_)
        sum.resize(decimals_, 0);
    // A shorter fraction is aligned to the mark: with three decimals, the "5" of "2.5" goes to
    // index 2 and the "2" to index 3.
    addDigitsAt(sum, fraction, decimals_ - fraction.size());
    addDigitsAt(sum, integer, decimals_);
}

bool ExactDecimalSum::addedToPending(std::string_view integer, std::string_view fraction, bool negative)
{
    // Counts `decimals_` rather than the fraction's own length, because the units are scaled up to
    // it below.
    if (integer.size() + decimals_ > machineDigits)
        return false;
    std::int64_t units = 0;
    for (const char digit : integer)
        units = units * 10 + (digit - '0');
    for (const char digit : fraction)
        units = units * 10 + (digit - '0');
    // With three decimals, "2.5" is first 25 and then 2500 units.
    for (std::size_t i = fraction.size(); i < decimals_; ++i)
        units *= 10;
    if (pending_ >= pendingLimit || pending_ <= -pendingLimit)
        movePendingToDigits();
    pending_ += negative ? -units : units;
    return true;
}

void ExactDecimalSum::movePendingToDigits()
{
    if (pending_ == 0)
        return;
    // Positive and negative amounts gather in separate magnitudes, so that adding never has to
    // borrow; written() takes the one difference.
    Digits& sum = pending_ < 0 ? negative_ : positive_;
    if (sum.size() < decimals_)
        sum.resize(decimals_, 0);
    addUnits(sum, pending_);
    pending_ = 0;
}

// Works on copies, so a sum can be written midway and then added to further.
std::string ExactDecimalSum::written(char mark) const
{
    Digits positive = positive_;
    Digits negative = negative_;
    if (pending_ != 0)
        addUnits(pending_ < 0 ? negative : positive, pending_);
    // One digit beyond the decimals guarantees a zero before the mark, as in "0.05".
    positive.resize(std::max({positive.size(), negative.size(), decimals_ + 1}), 0);
    negative.resize(positive.size(), 0);
    const bool belowZero = compare(positive, negative) < 0;
    Digits magnitude = belowZero ? difference(negative, positive) : difference(positive, negative);
    std::size_t length = magnitude.size();
    while (length > decimals_ + 1 && magnitude[length - 1] == 0)
        --length;
    std::string text;
    const bool zero = magnitude.find_first_not_of('\0') == Digits::npos;
    if (belowZero && !zero)
        text += '-';
    for (std::size_t i = length; i-- > 0;) {
        text += static_cast<char>('0' + magnitude[i]);
        // Index `decimals_` is the ones digit, so the mark follows it. Trailing zeros stay: 1.50
        // plus 1.50 is "3.00".
        if (i == decimals_ && decimals_ != 0)
            text += mark;
    }
    return text;
}

}  // namespace brevina::cli
