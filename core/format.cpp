// Fixed-notation formatting in the shape of a digit string plus the position
// of its decimal point: |value| ~= 0.D * 10^E, D at most 18 digits.
#include "format.h"

#include <cassert>
#include <cstdint>

#include "pow10.h"

namespace brevina {

namespace {

constexpr int significantDigits = 18;
constexpr std::uint64_t tenToSignificantDigits = 1'000'000'000'000'000'000ULL;  // 10^18

// The decimal exponent estimate E = floor(e2 * 19728 / 2^16) + 1, where
// 19728 / 2^16 = 0.3010253... lies just below log10(2) = 0.3010299...: for
// every e2 above -681 it is the number of digits before the point or one too
// small (one division by 10 corrects that). Only below 2^-681, far under
// anything shown at 4 decimals, can it be one too large, which merely leaves
// a leading zero in D.
constexpr int log10TwoTimes65536 = 19728;
constexpr int log10TwoShift = 16;

struct DecimalDigits {
    std::string digits;  // D, possibly empty (the value zero)
    int exponent = 0;    // E
};

// Step 2: E from the binary exponent. `>>` on a negative number floors in
// C++20, so the estimate is floored for e2 < 0 as well (e2 = -1 gives E = 0).
int decimalExponentEstimate(Extended magnitude)
{
    return ((magnitude.binaryExponent() * log10TwoTimes65536) >> log10TwoShift) + 1;
}

std::string zeroPadded(std::uint64_t value, int width)
{
    std::string text(static_cast<std::size_t>(width), '0');
    for (auto it = text.rbegin(); it != text.rend() && value != 0; ++it, value /= 10)
        *it = static_cast<char>('0' + value % 10);
    return text;
}

// Steps 2 and 3: the 18 significant digits of a normal |value|, leading zeros
// kept. S = |value| * 10^(18 - E) rounds to an integer below 10^18, or the
// estimate was one too small and one division by 10 fixes it.
DecimalDigits significantDecimalDigits(Extended magnitude)
{
    DecimalDigits result;
    result.exponent = decimalExponentEstimate(magnitude);
    Extended s = scaleByPowerOfTen(magnitude, significantDigits - result.exponent).roundedToInteger();
    if (!(s < Extended::fromInteger(tenToSignificantDigits))) {
        s = s / Extended::fromInteger(10);
        ++result.exponent;
    }
    s = s.roundedToInteger();
    assert(s < Extended::fromInteger(tenToSignificantDigits));
    result.digits = zeroPadded(s.toUInt64(), significantDigits);
    return result;
}

// Adds one to the last digit, carrying to the left; a digit passing 9 is
// dropped (it would be a trailing zero). False when the carry ran past the
// first digit, or when there was no digit at all.
bool incrementLastDigit(std::string& digits)
{
    while (!digits.empty()) {
        if (digits.back() != '9') {
            ++digits.back();
            return true;
        }
        digits.pop_back();
    }
    return false;
}

// Step 4: keeps the digits before the (n+1)-th decimal, rounding half away
// from zero on the first digit cut off; trailing zeros are removed, so an
// empty D afterwards means the value rounded to zero.
// Example: D = "150630...", E = 0, n = 2 keeps "15" then rounds up: "2", 0.02.
void roundHalfUpAtDecimals(DecimalDigits& d, int decimals)
{
    const int p = d.exponent + decimals;
    if (p < 0) {
        d.digits.clear();
    } else if (p < static_cast<int>(d.digits.size())) {
        const bool roundUp = d.digits[static_cast<std::size_t>(p)] >= '5';
        d.digits.resize(static_cast<std::size_t>(p));
        if (roundUp && !incrementLastDigit(d.digits)) {
            d.digits.assign(1, '1');  // not = "1": GCC 12 warns falsely (-Wrestrict)
            ++d.exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// D at 1-based position `position`, "0" outside it.
char digitAt(const std::string& digits, long position)
{
    if (position < 1 || position > static_cast<long>(digits.size()))
        return '0';
    return digits[static_cast<std::size_t>(position - 1)];
}

// Step 5: sign, integer part (at least "0"), separator, exactly n decimals.
std::string writeFixed(const DecimalDigits& d, bool negative, int decimals, std::string_view separator)
{
    std::string text;
    if (negative && !d.digits.empty())
        text += '-';
    if (d.exponent <= 0)
        text += '0';
    for (long position = 1; position <= d.exponent; ++position)
        text += digitAt(d.digits, position);
    text += separator;
    for (long position = d.exponent + 1L; position <= d.exponent + static_cast<long>(decimals); ++position)
        text += digitAt(d.digits, position);
    return text;
}

}  // namespace

std::string formatAmount(Extended value, Precision precision, std::string_view decimalSeparator)
{
    const int decimals = decimalsOf(precision);
    assert(value.isFinite() && "infinities and NaNs have no amount text");

    // Step 1: zero and denormals (below 3.4e-4932) have no digits and no sign;
    // so does anything non-finite in a build without assertions.
    if (value.isZero() || value.isDenormal() || !value.isFinite())
        return writeFixed({}, false, decimals, decimalSeparator);

    // Steps 2 to 4: 18 digits, then the half-up cut at the decimals.
    DecimalDigits d = significantDecimalDigits(value.magnitude());
    roundHalfUpAtDecimals(d, decimals);

    // Step 5: fixed notation at every magnitude, never an exponent form.
    return writeFixed(d, value.isNegative(), decimals, decimalSeparator);
}

}  // namespace brevina
