// SPDX-License-Identifier: MIT
// The 80-bit extended binary floating-point format in which every amount is
// computed: 1 sign bit, a 15-bit exponent with bias 16383 and a 64-bit
// significand with an explicit integer bit. Every operation rounds its result
// once, to nearest with ties to even. An overflow yields an infinity, which the
// callers detect with isFinite(); an underflow quietly yields a denormal or zero.
//
// The shown digits depend on this format (a 64-bit double gives other texts),
// so the type keeps a small interface behind which the arithmetic can come from
// the processor or from software.
#pragma once

#include <cstdint>

#include "number/extended_backend.h"

namespace brevina {

// The fields of an extended value, exactly as they are stored.
struct ExtendedBits {
    bool negative = false;
    std::uint16_t biasedExponent = 0;  // 0 for zero and denormals, 0x7FFF for infinities and NaNs
    std::uint64_t significand = 0;  // bit 63 is the explicit integer bit

    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline constexpr int extendedExponentBias = 16383;

class Extended {
public:
    constexpr Extended() = default;  // +0

    static Extended fromBits(ExtendedBits bits);
    // Exact: 64 significand bits hold any uint64.
    static Extended fromInteger(std::uint64_t value) { return Extended(extended_backend::fromUInt64(value)); }

    ExtendedBits bits() const;

    bool isZero() const;  // +0 or -0
    bool isFinite() const { return extended_backend::isFinite(value_); }  // neither an infinity nor a NaN
    bool isNegative() const;  // the sign bit, so true for -0

    // Flips the sign bit only.
    Extended negated() const { return Extended(extended_backend::negate(value_)); }
    // Clears the sign bit.
    Extended magnitude() const { return Extended(extended_backend::magnitude(value_)); }
    // The nearest integer, ties to even (2.5 gives 2, 3.5 gives 4).
    Extended roundedToInteger() const { return Extended(extended_backend::roundToInteger(value_)); }
    // Precondition: an integer in [0, 2^64).
    std::uint64_t toUInt64() const { return extended_backend::toUInt64(value_); }

    // The arithmetic is defined here, so that on the processor's format a
    // chain of operations stays in its registers: passed to a function of
    // another file, an 80-bit value goes through memory at every call.
    friend Extended operator+(Extended a, Extended b) { return Extended(extended_backend::add(a.value_, b.value_)); }
    friend Extended operator*(Extended a, Extended b) { return Extended(extended_backend::mul(a.value_, b.value_)); }
    friend Extended operator/(Extended a, Extended b) { return Extended(extended_backend::div(a.value_, b.value_)); }

private:
    explicit Extended(extended_backend::Value value) : value_(value) { }
    extended_backend::Value value_{};
};

}  // namespace brevina
