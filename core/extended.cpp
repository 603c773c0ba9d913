// Extended on whichever backend extended_backend.h selected: the arithmetic,
// the sign changes and the conversions go to the backend (inline, in
// extended.h), everything else reads the bit fields, so it is the same code
// on the processor's format and in software.
#include "extended.h"

#include <cassert>

namespace brevina {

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
    assert(b.biasedExponent != 0 && isFinite());
    return b.biasedExponent - extendedExponentBias;
}

}  // namespace brevina
