// SPDX-License-Identifier: MIT
// Fixed-notation formatting in the shape of a digit string plus the position
// of its decimal point: |value| ~= 0.D * 10^E, D at most 18 digits.
#include "amount_text/format.h"

#include <array>
#include <cassert>
#include <cstdint>

#include "amount_text/decimal_units.h"
#include "number/pow10.h"

namespace brevina {

namespace {

constexpr int significantDigits = decimal_units::significantDigits;
constexpr std::uint64_t tenToSignificantDigits = 1'000'000'000'000'000'000ULL;  // 10^18
// The biased exponent of infinities and NaNs.
constexpr std::uint16_t infinityOrNaNExponent = 0x7FFF;

// The decimal exponent estimate E = floor(e2 * 19728 / 2^16) + 1, where
// 19728 / 2^16 = 0.3010253... lies just below log10(2) = 0.3010299...: for
// every e2 above -681 it is the number of digits before the point or one too
// small (one division by 10 corrects that). Only below 2^-681, far under
// anything shown at 4 decimals, can it be one too large, which merely leaves
// a leading zero in D.
constexpr int log10TwoTimes65536 = 19728;
constexpr int log10TwoShift = 16;

// D lives in a fixed buffer: it never has more than 18 digits, and a
// conversion on every keystroke should not allocate for it.
struct DecimalDigits {
    std::array<char, significantDigits> digits{};  // D is digits[0 .. count)
    int count = 0;  // 0: D is empty, the value zero
    int exponent = 0;  // E

    char& last() { return digits[static_cast<std::size_t>(count - 1)]; }
};

// Step 2: E from the binary exponent. `>>` on a negative number floors in
// C++20, so the estimate is floored for e2 < 0 as well (e2 = -1 gives E = 0).
int decimalExponentEstimate(int binaryExponent) { return ((binaryExponent * log10TwoTimes65536) >> log10TwoShift) + 1; }

// The 18 decimal digits of value < 10^18, leading zeros kept. Written as two
// halves of 9 digits, each below 10^9 and so in 32 bits, side by side: two
// short chains of divisions by 10 instead of one long one.
void writeZeroPadded(std::uint64_t value, DecimalDigits& d)
{
    constexpr int halfDigits = significantDigits / 2;
    constexpr std::uint64_t tenToHalfDigits = 1'000'000'000;  // 10^9
    auto high = static_cast<std::uint32_t>(value / tenToHalfDigits);
    auto low = static_cast<std::uint32_t>(value % tenToHalfDigits);
    for (int i = halfDigits - 1; i >= 0; --i) {
        d.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + high % 10);
        d.digits[static_cast<std::size_t>(i + halfDigits)] = static_cast<char>('0' + low % 10);
        high /= 10;
        low /= 10;
    }
    d.count = significantDigits;
}

// Steps 2 and 3: S and E, the 18 significant digits of a normal |value|
// whose unbiased binary exponent is e2 as one integer, |value| ~= S * 10^(E - 18),
// leading zeros kept. S = |value| * 10^(18 - E) rounds to an integer below
// 10^18, or the estimate was one too small and one division by 10 fixes it.
struct SignificantDigits {
    std::uint64_t s = 0;  // below 10^18
    int exponent = 0;  // E
};

SignificantDigits significantDigitsOf(Extended magnitude, int binaryExponent)
{
    SignificantDigits result;
    result.exponent = decimalExponentEstimate(binaryExponent);
    // Even with the estimate one too small, S is at most 10^19 < 2^64, so
    // it is read as an integer at once and compared as one.
    Extended s = scaleByPowerOfTen(magnitude, significantDigits - result.exponent).roundedToInteger();
    result.s = s.toUInt64();
    if (result.s >= tenToSignificantDigits) {
        // Only this quotient can have a fraction; an S below 10^18 is
        // already the integer it would round to.
        s = (s / Extended::fromInteger(10)).roundedToInteger();
        result.s = s.toUInt64();
        ++result.exponent;
    }
    assert(result.s < tenToSignificantDigits);
    return result;
}

// Adds one to the last digit, carrying to the left; a digit passing 9 is
// dropped (it would be a trailing zero). False when the carry ran past the
// first digit, or when there was no digit at all.
bool incrementLastDigit(DecimalDigits& d)
{
    while (d.count > 0) {
        if (d.last() != '9') {
            ++d.last();
            return true;
        }
        --d.count;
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
        d.count = 0;
    } else if (p < d.count) {
        const bool roundUp = d.digits[static_cast<std::size_t>(p)] >= '5';
        d.count = p;
        if (roundUp && !incrementLastDigit(d)) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.exponent;
        }
    }
    while (d.count > 0 && d.last() == '0')
        --d.count;
}

// Step 5 (general): sign, integer part (at least "0"), separator, exactly n
// decimals, then the suffix. Written into a text of its final length: the
// digits of D where they lie, "0" everywhere else (padding of the integer
// part, decimals beyond D).
std::string writeFixed(const DecimalDigits& d, bool negative, int decimals, std::string_view separator,
                       std::string_view suffix)
{
    const bool minus = negative && d.count > 0;
    const auto integerLength = static_cast<std::size_t>(d.exponent > 0 ? d.exponent : 1);
    const auto decimalCount = static_cast<std::size_t>(decimals);
    std::string text(std::size_t{minus} + integerLength + separator.size() + decimalCount + suffix.size(), '0');
    auto* const integerPart = text.data() + std::size_t{minus};
    auto* const decimalPart = integerPart + integerLength + separator.size();
    if (minus)
        text[0] = '-';
    separator.copy(integerPart + integerLength, separator.size());
    suffix.copy(decimalPart + decimalCount, suffix.size());
    // D's digit i (0-based) stands at position i - E of the decimals, that
    // is before the point when i < E.
    for (int i = 0; i < d.count; ++i) {
        const long position = static_cast<long>(i) - d.exponent;
        const char digit = d.digits[static_cast<std::size_t>(i)];
        if (position < 0)
            integerPart[static_cast<long>(integerLength) + position] = digit;
        else if (position < static_cast<long>(decimalCount))
            decimalPart[position] = digit;
    }
    return text;
}

}  // namespace

std::string amountText(Extended value, Precision precision, std::string_view decimalSeparator, std::string_view suffix)
{
    const int decimals = decimalsOf(precision);
    assert(value.isFinite() && "infinities and NaNs have no amount text");

    // Step 1: zero and denormals (below 3.4e-4932), the values whose biased
    // exponent is 0, have no digits and no sign; so does anything non-finite
    // in a build without assertions. The fields are read once.
    const ExtendedBits bits = value.bits();
    if (bits.biasedExponent == 0 || bits.biasedExponent == infinityOrNaNExponent)
        return writeFixed({}, false, decimals, decimalSeparator, suffix);

    // Steps 2 and 3: 18 digits.
    const SignificantDigits digits = significantDigitsOf(value.magnitude(), bits.biasedExponent - extendedExponentBias);

    // Steps 4 and 5: the half-up cut at the decimals and the fixed text,
    // never an exponent form; on integers while the cut lies within S.
    const int keptDigits = digits.exponent + decimals;
    if (keptDigits < significantDigits && decimal_units::writesUnitsWith(decimalSeparator, suffix)) {
        return decimal_units::writeUnits(decimal_units::unitsAtDecimals(digits.s, keptDigits), bits.negative, decimals,
                                         decimalSeparator, suffix);
    }
    DecimalDigits d;
    d.exponent = digits.exponent;
    writeZeroPadded(digits.s, d);
    roundHalfUpAtDecimals(d, decimals);
    return writeFixed(d, bits.negative, decimals, decimalSeparator, suffix);
}

}  // namespace brevina
