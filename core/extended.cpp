// Extended on whichever backend extended_backend.h selected: the arithmetic,
// the sign changes and the conversions go to the backend (inline, in
// extended.h), everything else reads the bit fields, so it is the same code
// on the processor's format and in software.
#include "extended.h"

#include <cassert>

namespace brevina {

namespace {

constexpr std::uint16_t infinityOrNaNExponent = 0x7FFF;
// Values from 2^63 up have no fraction bits left in the 64-bit significand.
constexpr int significandFractionBits = 63;

}  // namespace

Extended Extended::fromBits(ExtendedBits bits) { return Extended(extended_backend::fromBits(bits)); }

ExtendedBits Extended::bits() const { return extended_backend::toBits(value_); }

bool Extended::isZero() const
{
    const ExtendedBits b = bits();
    return b.biasedExponent == 0 && b.significand == 0;
}

bool Extended::isDenormal() const
{
    const ExtendedBits b = bits();
    return b.biasedExponent == 0 && b.significand != 0;
}

bool Extended::isNegative() const { return bits().negative; }

int Extended::binaryExponent() const
{
    const ExtendedBits b = bits();
    assert(b.biasedExponent != 0 && b.biasedExponent != infinityOrNaNExponent);
    return b.biasedExponent - extendedExponentBias;
}

std::uint64_t Extended::toUInt64() const
{
    if (isZero()) return 0;
    // |x| = significand * 2^(exponent - 63): drop the bits below 2^0.
    const ExtendedBits b = bits();
    const int shift = significandFractionBits - binaryExponent();
    assert(!b.negative && shift >= 0 && shift < 64);
    assert((b.significand & ((std::uint64_t{1} << shift) - 1)) == 0);
    return b.significand >> shift;
}

}  // namespace brevina
