// Fixed-notation formatting in the shape of a digit string plus the position
// of its decimal point: |value| ~= 0.D * 10^E, D at most 18 digits.
#include "format.h"

#include <array>
#include <cassert>
#include <cstdint>

#include "pow10.h"

namespace brevina {

namespace {

constexpr int significantDigits = 18;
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
    int count = 0;                                 // 0: D is empty, the value zero
    int exponent = 0;                              // E

    char& last() { return digits[static_cast<std::size_t>(count - 1)]; }
};

// Step 2: E from the binary exponent. `>>` on a negative number floors in
// C++20, so the estimate is floored for e2 < 0 as well (e2 = -1 gives E = 0).
int decimalExponentEstimate(int binaryExponent)
{
    return ((binaryExponent * log10TwoTimes65536) >> log10TwoShift) + 1;
}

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
    int exponent = 0;     // E
};

SignificantDigits significantDigitsOf(Extended magnitude, int binaryExponent)
{
    SignificantDigits result;
    result.exponent = decimalExponentEstimate(binaryExponent);
    Extended s = scaleByPowerOfTen(magnitude, significantDigits - result.exponent).roundedToInteger();
    const Extended limit = Extended::fromInteger(tenToSignificantDigits);
    if (!(s < limit)) {
        // Only this quotient can have a fraction; an S below 10^18 is
        // already the integer it would round to.
        s = (s / Extended::fromInteger(10)).roundedToInteger();
        ++result.exponent;
    }
    assert(s < limit);
    result.s = s.toUInt64();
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

// Steps 4 and 5 for every value that has at most 18 digits up to the n-th
// decimal, which is every amount below 10^16: the same cut and the same text
// as the digit string gives, computed on integers.

// 10^i for i = 0..18.
constexpr std::array<std::uint64_t, significantDigits + 1> powersOfTen = [] {
    std::array<std::uint64_t, significantDigits + 1> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// Step 4 divides S by a power of ten that depends on the value, and a 64-bit
// division takes tens of cycles; a multiplication by a reciprocal gives the
// same quotient (Granlund and Montgomery, "Division by invariant integers
// using multiplication", 1994): for 2^l >= 10^k and every x below 2^60,
// floor(x / 10^k) = floor(x * m / 2^(60 + l)) with m = ceil(2^(60 + l) / 10^k),
// because m * 10^k exceeds 2^(60 + l) by less than 10^k <= 2^l. S is below
// 10^18 < 2^60, and m below 2^61 fits 64 bits; the product needs 128.
__extension__ typedef unsigned __int128 Wide;
constexpr int dividendBits = 60;
static_assert(tenToSignificantDigits < (std::uint64_t{1} << dividendBits));

struct Reciprocal {
    std::uint64_t multiplier = 0;  // m
    int shift = 0;                 // 60 + l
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

// Step 4 (integers): the amount in units of the n-th decimal, N, rounded
// half away from zero on the first digit cut off. `keptDigits` (E + n, below
// 18) is how many of S's 18 digits lie before the cut; when none does, the
// first digit cut off is a leading zero and N is 0. A carry past the first
// digit needs no care: N = 10^keptDigits is written like any other N.
// Example: S = 150630000000000000, E = 0, n = 2 keeps 15, cuts 0: N = 15.
std::uint64_t unitsAtDecimals(std::uint64_t s, int keptDigits)
{
    if (keptDigits < 0)
        return 0;
    const std::uint64_t keptAndFirstCut = dividedByPowerOfTen(s, significantDigits - 1 - keptDigits);
    const bool roundUp = keptAndFirstCut % 10 >= 5;
    return keptAndFirstCut / 10 + std::uint64_t{roundUp};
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
// is 10^17), the separator and the suffix. Separators and suffixes longer
// than this (no locale has them) take writeFixed instead.
constexpr std::size_t maxUnitDigits = significantDigits;
constexpr std::size_t unitTextCapacity = 64;
constexpr std::size_t maxSeparatorAndSuffix = unitTextCapacity - 1 - maxUnitDigits;

// Step 5 (integers): N / 10^n before the separator (at least "0"), N mod
// 10^n after it, a minus only when N is not zero, then the suffix.
// Precondition: separator and suffix together at most maxSeparatorAndSuffix.
std::string writeUnits(std::uint64_t units, bool negative, int decimals, std::string_view separator,
                       std::string_view suffix)
{
    assert(separator.size() + suffix.size() <= maxSeparatorAndSuffix);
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

}  // namespace

std::string formatAmountWithSuffix(Extended value, Precision precision, std::string_view decimalSeparator,
                                   std::string_view suffix)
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
    const SignificantDigits digits =
        significantDigitsOf(value.magnitude(), bits.biasedExponent - extendedExponentBias);

    // Steps 4 and 5: the half-up cut at the decimals and the fixed text,
    // never an exponent form; on integers while the cut lies within S.
    const int keptDigits = digits.exponent + decimals;
    if (keptDigits < significantDigits && decimalSeparator.size() + suffix.size() <= maxSeparatorAndSuffix)
        return writeUnits(unitsAtDecimals(digits.s, keptDigits), bits.negative, decimals, decimalSeparator, suffix);
    DecimalDigits d;
    d.exponent = digits.exponent;
    writeZeroPadded(digits.s, d);
    roundHalfUpAtDecimals(d, decimals);
    return writeFixed(d, bits.negative, decimals, decimalSeparator, suffix);
}

std::string formatAmount(Extended value, Precision precision, std::string_view decimalSeparator)
{
    return formatAmountWithSuffix(value, precision, decimalSeparator, {});
}

}  // namespace brevina
