// SPDX-License-Identifier: MIT
// The arithmetic of Extended in software (software_float80.h), for processors
// whose long double is not the 80-bit format, or when the build forces it.
// Compiled to nothing when extended_backend.h chooses the processor's format.
#include "number/extended.h"

#if !BREVINA_EXTENDED_ON_X87

#include <cassert>

#include "number/software_float80.h"

namespace brevina::extended_backend {

namespace {

constexpr std::uint16_t exponentMask = 0x7FFF;
// Values from 2^63 up have no fraction bits left in the 64-bit significand.
constexpr int significandFractionBits = 63;

}  // namespace

Value fromBits(const ExtendedBits& bits)
{
    return {bits.negative, static_cast<std::uint16_t>(bits.biasedExponent & exponentMask), bits.significand};
}

ExtendedBits toBits(Value value) { return {value.negative, value.biasedExponent, value.significand}; }

Value fromUInt64(std::uint64_t value) { return fromBits(extendedFromUInt64(value)); }

std::uint64_t toUInt64(Value a)
{
    if (a.biasedExponent == 0 && a.significand == 0)
        return 0;
    // |a| = significand * 2^(exponent - 63): drop the bits below 2^0.
    const int shift = significandFractionBits - (a.biasedExponent - extendedExponentBias);
    assert(!a.negative && shift >= 0 && shift < 64);
    assert((a.significand & ((std::uint64_t{1} << shift) - 1)) == 0);
    return a.significand >> shift;
}

// An overflow gives an infinity, which the callers see through
// Extended::isFinite(), as on the processor.
Value add(Value a, Value b) { return fromBits(extendedAdd(toBits(a), toBits(b))); }

Value mul(Value a, Value b) { return fromBits(extendedMul(toBits(a), toBits(b))); }

Value div(Value a, Value b) { return fromBits(extendedDiv(toBits(a), toBits(b))); }

Value roundToInteger(Value a) { return fromBits(extendedRoundToInteger(toBits(a))); }

bool isFinite(Value a) { return a.biasedExponent != exponentMask; }

Value negate(Value a)
{
    a.negative = !a.negative;
    return a;
}

Value magnitude(Value a)
{
    a.negative = false;
    return a;
}

}  // namespace brevina::extended_backend

#endif  // !BREVINA_EXTENDED_ON_X87
