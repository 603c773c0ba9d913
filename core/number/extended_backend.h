// SPDX-License-Identifier: MIT
// Selects the arithmetic behind Extended: the processor's long double where
// it is the 80-bit format itself (x86), the software implementation
// (software_float80.h) everywhere else, or everywhere when the build defines
// BREVINA_SOFT_EXTENDED=1. Exactly one of extended_backend_x87.cpp and
// extended_backend_software.cpp defines the functions below; only they and extended.cpp
// know what a Value is.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#ifndef BREVINA_SOFT_EXTENDED
#define BREVINA_SOFT_EXTENDED 0
#endif

#if !BREVINA_SOFT_EXTENDED && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define BREVINA_EXTENDED_ON_X87 1
#else
#define BREVINA_EXTENDED_ON_X87 0
#endif

namespace brevina {
struct ExtendedBits;
}

namespace brevina::extended_backend {

#if BREVINA_EXTENDED_ON_X87
using Value = long double;
#else
// The fields of the format, as ExtendedBits holds them.
struct Value {
    bool negative = false;
    std::uint16_t biasedExponent = 0;
    std::uint64_t significand = 0;
};
#endif

Value fromBits(const ExtendedBits& bits);
ExtendedBits toBits(Value value);

#if BREVINA_EXTENDED_ON_X87
// The processor's own instructions, inline (see Extended's arithmetic). The
// x87 has no fused operations, so each of them rounds exactly once wherever
// it is compiled.
inline Value fromUInt64(std::uint64_t value) { return static_cast<Value>(value); }
inline Value add(Value a, Value b) { return a + b; }
inline Value mul(Value a, Value b) { return a * b; }
inline Value div(Value a, Value b) { return a / b; }
// Rounding to an integer by two additions instead of frndint, which takes
// tens of cycles on current processors. From 2^63 up, the 64-bit significand
// has no fraction bits left, so every such value (and every infinity or NaN)
// is its own nearest integer. Below, 2^63 + |a| lies where one unit of the
// significand is 1: the addition itself rounds |a|'s fraction away, to nearest
// with ties to even (2^63 is even, so the parity is |a|'s integer part), and
// subtracting 2^63 again is exact. The sign is put back last, so -0.4 gives
// -0, as frndint does. This needs the x87 precision control at 64 bits, the
// default of every x86-64 system; the program never changes it.
inline constexpr Value twoToThe63 = 9223372036854775808.0L;
inline Value roundToInteger(Value a)
{
    const Value magnitude = std::fabs(a);
    if (!(magnitude < twoToThe63))
        return a;
    const Value rounded = (magnitude + twoToThe63) - twoToThe63;
    return std::signbit(a) ? -rounded : rounded;
}
// Precondition: an integer in [0, 2^64), which converts exactly.
inline std::uint64_t toUInt64(Value a) { return static_cast<std::uint64_t>(a); }
// A comparison in the registers: the bits of a value on the x87 can only be
// read after a store to memory.
inline bool isFinite(Value a) { return std::isfinite(a); }
// fchs and fabs change the sign bit and nothing else, for every encoding.
inline Value negate(Value a) { return -a; }
inline Value magnitude(Value a) { return std::fabs(a); }
#else
Value fromUInt64(std::uint64_t value);
std::uint64_t toUInt64(Value a);  // precondition: an integer in [0, 2^64)
// Each rounds once to nearest, ties to even; an overflow gives an infinity.
Value add(Value a, Value b);
Value mul(Value a, Value b);
Value div(Value a, Value b);
Value roundToInteger(Value a);  // ties to even
bool isFinite(Value a);  // neither an infinity nor a NaN
Value negate(Value a);  // flips the sign bit only
Value magnitude(Value a);  // clears the sign bit
#endif

}  // namespace brevina::extended_backend
