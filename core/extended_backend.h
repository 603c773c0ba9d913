// Selects the arithmetic behind Extended: the processor's long double where
// it is the 80-bit format itself (x86), the software implementation
// (soft_extended.h) everywhere else, or everywhere when the build defines
// BREVINA_SOFT_EXTENDED=1. Exactly one of extended_x87.cpp and
// extended_soft.cpp defines the functions below; only they and extended.cpp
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
// rint rounds in the current rounding mode; the program never leaves the
// default mode, round to nearest with ties to even, so this is exactly
// "nearest integer, ties to even". Unlike nearbyint it may raise the inexact
// flag, which nothing reads, and so it is a single frndint instead of a
// library call that saves and restores the floating-point environment.
inline Value roundToInteger(Value a) { return std::rint(a); }
inline bool less(Value a, Value b) { return a < b; }
inline bool equal(Value a, Value b) { return a == b; }
// fchs and fabs change the sign bit and nothing else, for every encoding.
inline Value negate(Value a) { return -a; }
inline Value magnitude(Value a) { return std::fabs(a); }
#else
Value fromUInt64(std::uint64_t value);
// Each rounds once to nearest, ties to even; an overflow gives an infinity.
Value add(Value a, Value b);
Value mul(Value a, Value b);
Value div(Value a, Value b);
Value roundToInteger(Value a);  // ties to even
bool less(Value a, Value b);    // false when either is a NaN
bool equal(Value a, Value b);   // -0 equals +0; a NaN equals nothing
Value negate(Value a);          // flips the sign bit only
Value magnitude(Value a);       // clears the sign bit
#endif

}  // namespace brevina::extended_backend
