// Extended on the processor's 80-bit long double. Everything that knows the
// value is a long double lives in this file and in extended_backend.h, so a
// software backend can replace both without touching the callers.
#include "extended.h"

#include <cassert>
#include <cmath>
#include <cstring>

namespace brevina {

namespace {

// x86 stores the format little-endian in the first 10 bytes of the long
// double: 8 bytes significand, then 2 bytes holding the sign in bit 15 and the
// biased exponent in bits 0..14. The remaining bytes are padding.
constexpr std::size_t significandBytes = 8;
constexpr std::size_t signAndExponentBytes = 2;
constexpr std::uint16_t signMask = 0x8000;
constexpr std::uint16_t exponentMask = 0x7FFF;

static_assert(sizeof(extended_backend::Value) >= significandBytes + signAndExponentBytes);

}  // namespace

Extended Extended::fromBits(ExtendedBits bits)
{
    const auto signAndExponent = static_cast<std::uint16_t>(
        (bits.negative ? signMask : 0u) | (bits.biasedExponent & exponentMask));
    extended_backend::Value value = 0;  // zeroes the padding bytes too
    unsigned char bytes[sizeof value] = {};
    std::memcpy(bytes, &bits.significand, significandBytes);
    std::memcpy(bytes + significandBytes, &signAndExponent, signAndExponentBytes);
    std::memcpy(&value, bytes, sizeof value);
    return Extended(value);
}

Extended Extended::fromInteger(std::uint64_t value)
{
    return Extended(static_cast<extended_backend::Value>(value));
}

ExtendedBits Extended::bits() const
{
    unsigned char bytes[sizeof value_];
    std::memcpy(bytes, &value_, sizeof value_);
    ExtendedBits result;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&result.significand, bytes, significandBytes);
    std::memcpy(&signAndExponent, bytes + significandBytes, signAndExponentBytes);
    result.negative = (signAndExponent & signMask) != 0;
    result.biasedExponent = static_cast<std::uint16_t>(signAndExponent & exponentMask);
    return result;
}

bool Extended::isZero() const { return value_ == 0; }

bool Extended::isDenormal() const { return std::fpclassify(value_) == FP_SUBNORMAL; }

bool Extended::isFinite() const { return std::isfinite(value_); }

bool Extended::isNegative() const { return std::signbit(value_); }

int Extended::binaryExponent() const
{
    assert(std::isnormal(value_));
    return std::ilogb(value_);
}

Extended Extended::negated() const { return Extended(-value_); }

Extended Extended::magnitude() const { return Extended(std::fabs(value_)); }

// nearbyint rounds in the current rounding mode without raising the inexact
// flag; the program never leaves the default mode, round to nearest with ties
// to even, so this is exactly "nearest integer, ties to even".
Extended Extended::roundedToInteger() const { return Extended(std::nearbyint(value_)); }

std::uint64_t Extended::toUInt64() const
{
    assert(value_ >= 0 && value_ < 0x1p64L && std::nearbyint(value_) == value_);
    return static_cast<std::uint64_t>(value_);
}

Extended operator+(Extended a, Extended b) { return Extended(a.value_ + b.value_); }

Extended operator*(Extended a, Extended b) { return Extended(a.value_ * b.value_); }

Extended operator/(Extended a, Extended b) { return Extended(a.value_ / b.value_); }

bool operator<(Extended a, Extended b) { return a.value_ < b.value_; }

bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }

}  // namespace brevina
