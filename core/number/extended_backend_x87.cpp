// SPDX-License-Identifier: MIT
// The bits of Extended on the processor's 80-bit long double (x87); its
// arithmetic is inline in extended_backend.h.
// Compiled to nothing when extended_backend.h chooses the software format.
#include "number/extended.h"

#if BREVINA_EXTENDED_ON_X87

#include <cstring>

namespace brevina::extended_backend {

namespace {

// x86 stores the format little-endian in the first 10 bytes of the long
// double: 8 bytes significand, then 2 bytes holding the sign in bit 15 and the
// biased exponent in bits 0..14. The remaining bytes are padding.
constexpr std::size_t significandBytes = 8;
constexpr std::size_t signAndExponentBytes = 2;
constexpr std::uint16_t signMask = 0x8000;
constexpr std::uint16_t exponentMask = 0x7FFF;

static_assert(sizeof(Value) >= significandBytes + signAndExponentBytes);

}  // namespace

Value fromBits(const ExtendedBits& bits)
{
    const auto signAndExponent =
        static_cast<std::uint16_t>((bits.negative ? signMask : 0u) | (bits.biasedExponent & exponentMask));
    Value value = 0;
    unsigned char bytes[sizeof value] = {};  // zeroes the padding bytes too
    std::memcpy(bytes, &bits.significand, significandBytes);
    std::memcpy(bytes + significandBytes, &signAndExponent, signAndExponentBytes);
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

ExtendedBits toBits(Value value)
{
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    ExtendedBits result;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&result.significand, bytes, significandBytes);
    std::memcpy(&signAndExponent, bytes + significandBytes, signAndExponentBytes);
    result.negative = (signAndExponent & signMask) != 0;
    result.biasedExponent = static_cast<std::uint16_t>(signAndExponent & exponentMask);
    return result;
}

}  // namespace brevina::extended_backend

#endif  // BREVINA_EXTENDED_ON_X87
