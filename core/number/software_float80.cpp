// SPDX-License-Identifier: MIT
// Each operation takes one path: unpack the operands, settle the special
// cases (NaNs, infinities, zeros), compute the exact result or enough of it in
// 128 bits, and hand it to roundPackExtended, the one place where a result is
// rounded to 64 bits and packed.
//
// The 128-bit arithmetic uses the unsigned __int128 of GCC and Clang. A
// compiler without it (MSVC) would need a pair of 64-bit words with
// _umul128/_udiv128 behind the same few helpers (Wide, shiftRightJamWide,
// shiftRightRoundEvenWide, countLeadingZerosWide); that build does not exist yet.
#include "number/software_float80.h"

#include <bit>
#include <cstdint>

namespace brevina {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr std::uint16_t extendedMaxExponent = 0x7FFF;  // infinities and NaNs
constexpr std::uint64_t extendedIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t extendedQuietBit = std::uint64_t{1} << 62;
// The x87's "indefinite": what every invalid operation returns.
constexpr ExtendedBits extendedDefaultNaN{true, extendedMaxExponent, 0xC000000000000000};

enum class ExtendedKind { Zero, Finite, Infinity, NaN, Unsupported };

// An operand taken apart. For a finite value the significand is normalised
// (bit 63 set) and value = significand * 2^(exponent - bias - 63); a denormal
// gets an exponent of 0 or less, so no later step needs to know about it.
struct UnpackedExtended {
    ExtendedKind kind = ExtendedKind::Zero;
    bool negative = false;
    std::int32_t exponent = 0;
    std::uint64_t significand = 0;
};

int countLeadingZerosWide(Wide value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0)
        return std::countl_zero(high);
    return 64 + std::countl_zero(static_cast<std::uint64_t>(value));
}

// value * 2^shift for shift in [0, 128), by 64-bit words: a product or a
// quotient needs a shift of 0 or 1 here, and WebAssembly would make every
// 128-bit shift by a variable amount a call into the compiler's runtime.
Wide shiftLeftWide(Wide value, int shift)
{
    constexpr int wordBits = 64;
    if (shift == 0)
        return value;
    if (shift >= wordBits)
        return Wide{static_cast<std::uint64_t>(value) << (shift - wordBits)} << wordBits;
    const auto high = static_cast<std::uint64_t>(value >> wordBits);
    const auto low = static_cast<std::uint64_t>(value);
    const std::uint64_t newHigh = (high << shift) | (low >> (wordBits - shift));
    return (Wide{newHigh} << wordBits) | (low << shift);
}

// value / 2^shift, truncated, with every discarded one bit folded into bit 0
// ("jammed"). The folded bit keeps the result odd whenever something was
// lost, so no later rounding can mistake it for a tie or an exact value.
Wide shiftRightJamWide(Wide value, std::uint32_t shift)
{
    if (shift == 0)
        return value;
    if (shift >= 128)
        return value != 0 ? 1 : 0;
    const bool lost = (value << (128 - shift)) != 0;
    return (value >> shift) | (lost ? 1 : 0);
}

// value / 2^shift rounded to the nearest integer, ties to even: the one
// rounding rule of the format. Precondition: shift >= 1.
// Example: 0b1011 with shift 2 is 2.75 and gives 3; 0b1010 is 2.5 and gives 2.
Wide shiftRightRoundEvenWide(Wide value, std::uint32_t shift)
{
    // A result in the normal range, the usual case, drops exactly the lower
    // word. Taken apart by words it needs no shift by a variable amount, which
    // is a call into the compiler's runtime in WebAssembly.
    constexpr std::uint32_t wordBits = 64;
    constexpr std::uint64_t wordHalf = std::uint64_t{1} << (wordBits - 1);
    if (shift == wordBits) {
        const auto kept = static_cast<std::uint64_t>(value >> wordBits);
        const auto rest = static_cast<std::uint64_t>(value);
        const bool roundUp = rest > wordHalf || (rest == wordHalf && (kept & 1) != 0);
        return Wide{kept} + (roundUp ? 1 : 0);
    }
    if (shift > 128)
        return 0;  // value < 2^128 <= 2^(shift-1): below one half
    const Wide half = Wide{1} << (shift - 1);
    if (shift == 128)
        return value > half ? 1 : 0;
    const Wide kept = value >> shift;
    const Wide rest = value & ((Wide{1} << shift) - 1);
    const bool roundUp = rest > half || (rest == half && (kept & 1) != 0);
    return kept + (roundUp ? 1 : 0);
}

// significand / 2^fractionBits rounded to the nearest integer, ties to even,
// for a normalised significand (bit 63 set) and fractionBits >= 1: in one
// 64-bit word, since WebAssembly would make a 128-bit shift by a variable
// amount a call into the compiler's runtime.
// Example: 0xC000000000000000 with 64 fraction bits is 0.75 and gives 1.
std::uint64_t roundedIntegerOfFraction(std::uint64_t significand, std::uint32_t fractionBits)
{
    constexpr std::uint32_t wordBits = 64;
    constexpr std::uint64_t wordHalf = std::uint64_t{1} << (wordBits - 1);
    if (fractionBits > wordBits)
        return 0;  // below 2^64 / 2^65: less than one half
    if (fractionBits == wordBits)
        return significand > wordHalf ? 1 : 0;  // exactly one half is a tie, to 0
    const std::uint64_t kept = significand >> fractionBits;
    const std::uint64_t rest = significand & ((std::uint64_t{1} << fractionBits) - 1);
    const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
    const bool roundUp = rest > half || (rest == half && (kept & 1) != 0);
    return kept + (roundUp ? 1 : 0);
}

// The two halves of a quotient step in 64-bit words.
struct NarrowQuotient {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// (high * 2^64 + low) / divisor, truncated, and its remainder, for a
// normalised divisor (bit 63 set) and high < divisor, so that the quotient
// fits in 64 bits. Knuth's algorithm D on 32-bit digits: each quotient digit
// is estimated from the divisor's upper digit and corrected at most twice.
// It uses only 64-bit divisions, which WebAssembly has as an instruction,
// where a 128-bit division is a call into the compiler's runtime.
NarrowQuotient divideByNormalised(std::uint64_t high, std::uint64_t low, std::uint64_t divisor)
{
    constexpr unsigned digitBits = 32;
    constexpr std::uint64_t digitBase = std::uint64_t{1} << digitBits;
    constexpr std::uint64_t digitMask = digitBase - 1;
    const std::uint64_t divisorHigh = divisor >> digitBits;
    const std::uint64_t divisorLow = divisor & digitMask;
    const std::uint64_t lowHigh = low >> digitBits;
    const std::uint64_t lowLow = low & digitMask;

    // One quotient digit of the three digits `top:next`, whose value is
    // below divisor * 2^32. The estimate top / divisorHigh is never too
    // small and at most two too large.
    const auto quotientDigit = [&](std::uint64_t top, std::uint64_t next) {
        std::uint64_t digit = top / divisorHigh;
        std::uint64_t rest = top - digit * divisorHigh;
        while (digit >= digitBase || digit * divisorLow > ((rest << digitBits) | next)) {
            --digit;
            rest += divisorHigh;
            if (rest >= digitBase)
                break;
        }
        return digit;
    };

    // Step 1: the upper digit, from high and the upper half of low; the
    // partial remainder is below the divisor, so wrapping arithmetic gives it.
    const std::uint64_t upper = quotientDigit(high, lowHigh);
    const std::uint64_t partial = (high << digitBits) + lowHigh - upper * divisor;
    // Step 2: the lower digit, from the partial remainder and the lower half.
    const std::uint64_t lower = quotientDigit(partial, lowLow);
    const std::uint64_t remainder = (partial << digitBits) + lowLow - lower * divisor;
    return {(upper << digitBits) | lower, remainder};
}

// The two quotient bits after a long division step and the remainder after
// them: floor(remainder * 4 / divisor) for remainder < divisor, without a
// division. Each bit is one when 2r >= divisor, tested as r >= divisor - r,
// which cannot overflow; then r becomes 2r - divisor, else 2r (below the
// divisor, so it fits).
struct TrailingQuotientBits {
    std::uint64_t bits;  // 0 to 3
    std::uint64_t remainder;
};

TrailingQuotientBits twoQuotientBits(std::uint64_t remainder, std::uint64_t divisor)
{
    constexpr int bitCount = 2;
    TrailingQuotientBits result{0, remainder};
    for (int i = 0; i < bitCount; ++i) {
        const std::uint64_t rest = divisor - result.remainder;
        const bool one = result.remainder >= rest;
        result.bits = (result.bits << 1) | (one ? 1 : 0);
        result.remainder = one ? result.remainder - rest : result.remainder + result.remainder;
    }
    return result;
}

ExtendedBits extendedZero(bool negative) { return {negative, 0, 0}; }

ExtendedBits extendedInfinity(bool negative) { return {negative, extendedMaxExponent, extendedIntegerBit}; }

// Rounds value = significand * 2^(exponent - bias - 127) once to the format
// and packs it. The caller may have jammed discarded bits into bit 0 (see
// shiftRightJamWide) as long as the leading one is at bit 65 or above, so
// that bit 0 stays below the rounding position after normalising.
ExtendedBits roundPackExtended(bool negative, std::int32_t exponent, Wide significand)
{
    if (significand == 0)
        return extendedZero(negative);
    // Step 1: normalise, the leading one to bit 127; the value is unchanged.
    const int leadingZeros = countLeadingZerosWide(significand);
    significand = shiftLeftWide(significand, leadingZeros);
    exponent -= leadingZeros;
    // Step 2: keep 64 bits. Below the normal range (exponent < 1) the grid is
    // the denormals' fixed 2^(1 - bias - 63): shift 1 - exponent bits further
    // and round once at that precision (gradual underflow).
    std::uint32_t shift = 64;
    if (exponent < 1) {
        shift += static_cast<std::uint32_t>(1 - exponent);
        exponent = 1;
    }
    // Step 3: round to nearest, ties to even.
    Wide rounded = shiftRightRoundEvenWide(significand, shift);
    // Step 4: a carry out of 64 bits leaves exactly 2^64 = 2^63 * 2.
    if ((rounded >> 64) != 0) {
        rounded >>= 1;
        ++exponent;
    }
    // Step 5: too large for the 15-bit exponent: an infinity.
    if (exponent >= extendedMaxExponent)
        return extendedInfinity(negative);
    // Step 6: pack; without the integer bit the result is a denormal (or zero).
    const auto packedSignificand = static_cast<std::uint64_t>(rounded);
    const bool normal = (packedSignificand & extendedIntegerBit) != 0;
    const auto biased = static_cast<std::uint16_t>(normal ? exponent : 0);
    return {negative, biased, packedSignificand};
}

// A finite unpacked value packed again: exact, since it already fits.
ExtendedBits packExactExtended(const UnpackedExtended& x)
{
    return roundPackExtended(x.negative, x.exponent, Wide{x.significand} << 64);
}

UnpackedExtended unpackExtended(ExtendedBits bits)
{
    const bool hasIntegerBit = (bits.significand & extendedIntegerBit) != 0;
    UnpackedExtended x{ExtendedKind::Finite, bits.negative, bits.biasedExponent, bits.significand};
    if (bits.biasedExponent == extendedMaxExponent) {
        // Without the integer bit this is a pseudo-infinity or pseudo-NaN.
        if (!hasIntegerBit)
            x.kind = ExtendedKind::Unsupported;
        else if ((bits.significand << 1) == 0)
            x.kind = ExtendedKind::Infinity;
        else
            x.kind = ExtendedKind::NaN;
    } else if (bits.biasedExponent == 0) {
        // A denormal (or pseudo-denormal) is significand * 2^(1 - bias - 63):
        // shifting its leading one to bit 63 lowers the exponent from 1.
        if (bits.significand == 0) {
            x.kind = ExtendedKind::Zero;
        } else {
            const int leadingZeros = std::countl_zero(bits.significand);
            x.significand <<= leadingZeros;
            x.exponent = 1 - leadingZeros;
        }
    } else if (!hasIntegerBit) {
        x.kind = ExtendedKind::Unsupported;  // an unnormal or pseudo-zero
    }
    return x;
}

ExtendedBits quietExtended(ExtendedBits nan)
{
    nan.significand |= extendedQuietBit;
    return nan;
}

// The NaN an operation with a NaN operand returns: a quiet NaN beats a
// signalling one, then the larger significand wins, then the positive sign.
ExtendedBits propagateNaNExtended(ExtendedBits a, ExtendedBits b)
{
    const bool aIsNaN = unpackExtended(a).kind == ExtendedKind::NaN;
    const bool bIsNaN = unpackExtended(b).kind == ExtendedKind::NaN;
    if (!bIsNaN)
        return quietExtended(a);
    if (!aIsNaN)
        return quietExtended(b);
    const bool aIsQuiet = (a.significand & extendedQuietBit) != 0;
    const bool bIsQuiet = (b.significand & extendedQuietBit) != 0;
    if (aIsQuiet != bIsQuiet)
        return aIsQuiet ? a : quietExtended(b);
    if (a.significand != b.significand) {
        return quietExtended(a.significand > b.significand ? a : b);
    }
    return quietExtended(a.negative ? b : a);
}

bool isNaNOrUnsupported(const UnpackedExtended& x)
{
    return x.kind == ExtendedKind::NaN || x.kind == ExtendedKind::Unsupported;
}

// The result every operation gives when an operand is not a number.
// Precondition: isNaNOrUnsupported(x) or isNaNOrUnsupported(y).
ExtendedBits notANumberResult(ExtendedBits a, const UnpackedExtended& x, ExtendedBits b, const UnpackedExtended& y)
{
    if (x.kind == ExtendedKind::Unsupported || y.kind == ExtendedKind::Unsupported) {
        return extendedDefaultNaN;
    }
    return propagateNaNExtended(a, b);
}

// |x| + |y| or |x| - |y| for finite nonzero operands with x.exponent >= y.exponent.
ExtendedBits addFiniteExtended(const UnpackedExtended& x, const UnpackedExtended& y)
{
    // Step 1: x's significand at bits 126..63 (bit 127 is room for a carry),
    // y's aligned to it by the exponent difference, lost bits jammed.
    // Then value = w * 2^(x.exponent - bias - 126).
    const Wide wx = Wide{x.significand} << 63;
    const auto distance = static_cast<std::uint32_t>(x.exponent - y.exponent);
    const Wide wy = shiftRightJamWide(Wide{y.significand} << 63, distance);
    const std::int32_t exponent = x.exponent + 1;
    // Step 2: equal signs add; the sum is below 2^128.
    if (x.negative == y.negative)
        return roundPackExtended(x.negative, exponent, wx + wy);
    // Step 3: opposite signs subtract the smaller magnitude from the larger.
    // Cancelling to exactly zero gives +0 when rounding to nearest. Many bits
    // cancel only when distance <= 1, and then nothing was jammed.
    if (wx == wy)
        return extendedZero(false);
    if (wx > wy)
        return roundPackExtended(x.negative, exponent, wx - wy);
    return roundPackExtended(y.negative, exponent, wy - wx);
}

}  // namespace

ExtendedBits extendedAdd(ExtendedBits a, ExtendedBits b)
{
    // Step 1: unpack.
    const UnpackedExtended x = unpackExtended(a);
    const UnpackedExtended y = unpackExtended(b);
    // Step 2: special cases. inf + (-inf) has no value; an infinity absorbs
    // everything else; a zero leaves the other operand (repacked, which turns
    // a pseudo-denormal into its normal form); -0 + -0 is -0, +0 + -0 is +0.
    if (isNaNOrUnsupported(x) || isNaNOrUnsupported(y))
        return notANumberResult(a, x, b, y);
    if (x.kind == ExtendedKind::Infinity && y.kind == ExtendedKind::Infinity) {
        return x.negative == y.negative ? a : extendedDefaultNaN;
    }
    if (x.kind == ExtendedKind::Infinity)
        return a;
    if (y.kind == ExtendedKind::Infinity)
        return b;
    if (x.kind == ExtendedKind::Zero && y.kind == ExtendedKind::Zero) {
        return extendedZero(x.negative && y.negative);
    }
    if (y.kind == ExtendedKind::Zero)
        return packExactExtended(x);
    if (x.kind == ExtendedKind::Zero)
        return packExactExtended(y);
    // Step 3: compute with the larger exponent first, round and pack.
    return x.exponent >= y.exponent ? addFiniteExtended(x, y) : addFiniteExtended(y, x);
}

ExtendedBits extendedMul(ExtendedBits a, ExtendedBits b)
{
    // Step 1: unpack; the sign of any product is the exclusive or.
    const UnpackedExtended x = unpackExtended(a);
    const UnpackedExtended y = unpackExtended(b);
    const bool negative = x.negative != y.negative;
    // Step 2: special cases: 0 * inf has no value.
    if (isNaNOrUnsupported(x) || isNaNOrUnsupported(y))
        return notANumberResult(a, x, b, y);
    const bool anyInfinity = x.kind == ExtendedKind::Infinity || y.kind == ExtendedKind::Infinity;
    const bool anyZero = x.kind == ExtendedKind::Zero || y.kind == ExtendedKind::Zero;
    if (anyInfinity)
        return anyZero ? extendedDefaultNaN : extendedInfinity(negative);
    if (anyZero)
        return extendedZero(negative);
    // Step 3: the exact product of two normalised 64-bit significands lies in
    // [2^126, 2^128). value = product * 2^(x.exponent + y.exponent - 2*bias - 126),
    // which is roundPackExtended's form with exponent x.exponent + y.exponent - bias + 1.
    const Wide product = Wide{x.significand} * y.significand;
    const std::int32_t exponent = x.exponent + y.exponent - extendedExponentBias + 1;
    // Step 4: round and pack.
    return roundPackExtended(negative, exponent, product);
}

ExtendedBits extendedDiv(ExtendedBits a, ExtendedBits b)
{
    // Step 1: unpack; the sign of any quotient is the exclusive or.
    const UnpackedExtended x = unpackExtended(a);
    const UnpackedExtended y = unpackExtended(b);
    const bool negative = x.negative != y.negative;
    // Step 2: special cases: inf / inf and 0 / 0 have no value; inf / y and
    // x / 0 are infinite, x / inf and 0 / y are zero.
    if (isNaNOrUnsupported(x) || isNaNOrUnsupported(y))
        return notANumberResult(a, x, b, y);
    const bool xInfinite = x.kind == ExtendedKind::Infinity;
    const bool yInfinite = y.kind == ExtendedKind::Infinity;
    const bool xZero = x.kind == ExtendedKind::Zero;
    const bool yZero = y.kind == ExtendedKind::Zero;
    if ((xInfinite && yInfinite) || (xZero && yZero))
        return extendedDefaultNaN;
    if (xInfinite || yZero)
        return extendedInfinity(negative);
    if (yInfinite || xZero)
        return extendedZero(negative);
    // Step 3: the quotient's upper word by long division. The ratio of the
    // significands lies in (1/2, 2), so q = floor(x * 2^63 / y) < 2^64 holds
    // its first 63 or 64 bits, and the remainder r < y. x * 2^63 is
    // (x / 2) * 2^64 + (x mod 2) * 2^63, whose upper word x / 2 is below y,
    // as divideByNormalised requires.
    const NarrowQuotient upper = divideByNormalised(x.significand >> 1, x.significand << 63, y.significand);
    // Rounding to 64 bits needs at most two more bits and whether anything
    // is left after them: r / y's first two bits go to bits 63 and 62 of the
    // lower word, a nonzero rest is jammed into bit 0. quotient is then the
    // quotient times 2^127, truncated and jammed.
    const TrailingQuotientBits trailing = twoQuotientBits(upper.remainder, y.significand);
    const Wide quotient =
        (Wide{upper.quotient} << 64) | (Wide{trailing.bits} << 62) | (trailing.remainder != 0 ? 1 : 0);
    // value = quotient * 2^(x.exponent - y.exponent - 127): exponent x.exponent - y.exponent + bias.
    const std::int32_t exponent = x.exponent - y.exponent + extendedExponentBias;
    // Step 4: round and pack.
    return roundPackExtended(negative, exponent, quotient);
}

ExtendedBits extendedRoundToInteger(ExtendedBits a)
{
    // Step 1: unpack.
    const UnpackedExtended x = unpackExtended(a);
    // Step 2: special cases: nothing to round.
    if (x.kind == ExtendedKind::Unsupported)
        return extendedDefaultNaN;
    if (x.kind == ExtendedKind::NaN)
        return quietExtended(a);
    if (x.kind != ExtendedKind::Finite)
        return a;
    // Step 3: from 2^63 up every value is an integer.
    const std::int32_t integerExponent = extendedExponentBias + 63;
    if (x.exponent >= integerExponent)
        return packExactExtended(x);
    // Step 4: |x| = significand / 2^fractionBits; round that to an integer,
    // ties to even, in one 64-bit word. The integer is at most 2^63 and
    // packs exactly; a result of zero keeps the sign (-0.4 gives -0).
    const auto fractionBits = static_cast<std::uint32_t>(integerExponent - x.exponent);
    const std::uint64_t integer = roundedIntegerOfFraction(x.significand, fractionBits);
    ExtendedBits rounded = extendedFromUInt64(integer);
    rounded.negative = x.negative;
    return rounded;
}

ExtendedBits extendedFromUInt64(std::uint64_t value)
{
    // value = (value << leadingZeros) * 2^-leadingZeros: the significand
    // normalised and the exponent to match, exact since 64 bits fit.
    if (value == 0)
        return extendedZero(false);
    const int leadingZeros = std::countl_zero(value);
    const auto biased = static_cast<std::uint16_t>(extendedExponentBias + 63 - leadingZeros);
    return {false, biased, value << leadingZeros};
}

}  // namespace brevina
