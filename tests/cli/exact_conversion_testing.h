// SPDX-License-Identifier: MIT
// The text a converted amount must show, computed without the program's
// arithmetic: the exact quotient or product with 30.126 on decimal digit
// strings, rounded half away from zero to 18 significant digits and then to
// the decimals, as the calculator's window writes it (in full at every
// size, from 10^18 on with zeros after the 18 digits). The extended format the
// program computes in is within 0.3 units of the 18th digit of the exact
// value, so the reference vouches only for amounts whose exact value lies
// clearly away from a half there; it says so for any other.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace exact_conversion {

// Decimal digit strings, most significant first, without a sign.
inline std::string timesSmall(const std::string& digits, unsigned factor)
{
    std::string product(digits.size(), '0');
    unsigned long long carry = 0;
    for (std::size_t i = digits.size(); i-- > 0;) {
        const unsigned long long value = static_cast<unsigned long long>(digits[i] - '0') * factor + carry;
        product[i] = static_cast<char>('0' + value % 10);
        carry = value / 10;
    }
    for (; carry > 0; carry /= 10)
        product.insert(product.begin(), static_cast<char>('0' + carry % 10));
    return product;
}

// The quotient, as many digits as `digits`; the remainder is dropped.
inline std::string dividedBySmall(const std::string& digits, unsigned divisor)
{
    std::string quotient;
    unsigned long long remainder = 0;
    for (const char c : digits) {
        remainder = remainder * 10 + static_cast<unsigned long long>(c - '0');
        quotient += static_cast<char>('0' + remainder / divisor);
        remainder %= divisor;
    }
    return quotient;
}

inline std::string plusOne(std::string digits)
{
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i == 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[i - 1];
    return digits;
}

// The first `count` digits of `digits`, rounded half up on the next one.
inline std::string roundedTo(const std::string& digits, std::size_t count)
{
    const std::string kept = digits.substr(0, count);
    return count < digits.size() && digits[count] >= '5' ? plusOne(kept) : kept;
}

struct Amount {
    bool negative = false;
    std::string digits;  // all the digits, the decimal mark left out
    std::size_t decimals = 0;  // how many of them follow the mark
};

// An amount as a test spells it: an optional "-", digits grouped by blanks,
// a decimal comma.
inline Amount readAmount(std::string_view text)
{
    Amount amount;
    bool afterMark = false;
    for (const char c : text) {
        if (c == '-') {
            amount.negative = true;
        } else if (c == ',') {
            afterMark = true;
        } else if (c >= '0' && c <= '9') {
            amount.digits += c;
            amount.decimals += afterMark ? 1 : 0;
        }
    }
    return amount;
}

// The value of the amount converted, times 10^fractionDigits, cut to an
// integer: digits enough for 18 significant ones and those that decide
// their rounding, for every amount from 10^-20 on.
constexpr std::size_t fractionDigits = 60;

inline std::string scaledExactValue(const Amount& amount, bool toEuros)
{
    // crowns / 30.126 = digits * 10^(3 - decimals) / 30126;
    // euros * 30.126 = digits * 30126 * 10^(-3 - decimals).
    if (toEuros)
        return dividedBySmall(amount.digits + std::string(fractionDigits + 3 - amount.decimals, '0'), 30126);
    return timesSmall(amount.digits, 30126) + std::string(fractionDigits - 3 - amount.decimals, '0');
}

struct Expected {
    std::string text;  // such as "-0,17", without a unit
    std::string doubt;  // why the reference cannot vouch for the text; empty when it can
};

// Writes `units` (the value in units of the n-th decimal) with n decimals.
inline std::string withDecimals(std::string units, bool negative, int decimals)
{
    while (units.size() > 1 && units[0] == '0')
        units.erase(0, 1);
    if (units.size() <= static_cast<std::size_t>(decimals))
        units.insert(0, static_cast<std::size_t>(decimals) + 1 - units.size(), '0');
    const std::size_t point = units.size() - static_cast<std::size_t>(decimals);
    const bool zero = units.find_first_not_of('0') == std::string::npos;
    return (negative && !zero ? "-" : "") + units.substr(0, point) + "," + units.substr(point);
}

// The text of the value 0.D * 10^E, D the 18 significant digits.
inline std::string textOf(std::string digits18, int exponent, bool negative, int decimals)
{
    if (digits18.size() > 18) {  // a carry past the first digit
        digits18.pop_back();
        ++exponent;
    }
    // Units of the n-th decimal: the first E + n digits of D, rounded half
    // up, or all of them and zeros.
    const int kept = exponent + decimals;
    if (kept < 0)
        return withDecimals("0", false, decimals);
    const std::string units = kept >= 18 ? digits18 + std::string(static_cast<std::size_t>(kept - 18), '0')
                                         : "0" + roundedTo(digits18, static_cast<std::size_t>(kept));
    return withDecimals(units, negative, decimals);
}

inline Expected convertedText(std::string_view amountText, bool toEuros, int decimals)
{
    const Amount amount = readAmount(amountText);
    const std::string scaled = scaledExactValue(amount, toEuros);
    const std::size_t first = scaled.find_first_not_of('0');
    if (first == std::string::npos)
        return {withDecimals("0", false, decimals), {}};
    // The value is 0.D * 10^E with D = scaled[first...].
    const int exponent = static_cast<int>(scaled.size() - fractionDigits) - static_cast<int>(first);
    const std::string significant = scaled.substr(first);
    const std::string cut = significant.substr(0, 18);
    const std::string down = textOf(cut, exponent, amount.negative, decimals);
    const std::string up = textOf(plusOne(cut), exponent, amount.negative, decimals);
    if (down == up)
        return {down, {}};
    // The 18th digit decides. The extended value differs from the exact
    // one by less than 3e-19 of it: 0.3 * 0.D units of the 18th digit. In
    // thousandths of that unit:
    const int next = std::stoi(significant.substr(18, 3));
    const int margin = 3 * std::stoi(significant.substr(0, 3)) / 10 + 1;
    if (next > 500 - margin && next < 500 + margin)
        return {{}, "the exact value lies within 0.3 units of a half at its 18th digit"};
    return {next < 500 ? down : up, {}};
}

}  // namespace exact_conversion
