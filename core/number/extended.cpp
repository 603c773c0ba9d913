// SPDX-License-Identifier: MIT
// Extended on whichever backend extended_backend.h selected: the arithmetic,
// the sign changes and the conversions go to the backend (inline, in
// extended.h), everything else reads the bit fields, so it is the same code
// on the processor's format and in software.
#include "number/extended.h"

namespace brevina {

Extended Extended::fromBits(ExtendedBits bits) { return Extended(extended_backend::fromBits(bits)); }

ExtendedBits Extended::bits() const { return extended_backend::toBits(value_); }

bool Extended::isZero() const
{
    const ExtendedBits b = bits();
    return b.biasedExponent == 0 && b.significand == 0;
}

bool Extended::isNegative() const { return bits().negative; }

}  // namespace brevina
