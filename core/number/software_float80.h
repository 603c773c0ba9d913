// SPDX-License-Identifier: MIT
// The 80-bit extended format computed in software, on its bit fields, so that
// a processor without it (ARM, or any long double that is not 80 bits wide)
// shows the same digits as an x86 processor.
//
// Every operation behaves like the x87 with its precision control at 64 bits
// and rounding to nearest:
// - the exact result is rounded once, to nearest, ties to even;
// - an underflow quietly yields a denormal or zero, rounded once at the
//   denormal's own precision (gradual underflow);
// - an overflow yields an infinity of the result's sign;
// - x + (-x) is +0, the sign of a product or quotient is the exclusive or of
//   the operands' signs (-0 * 3 = -0);
// - an invalid operation (inf - inf, 0 * inf, 0 / 0, inf / inf) gives the
//   default NaN: negative, exponent 0x7FFF, significand 0xC000000000000000;
// - a NaN operand is returned quiet (bit 62 set); of two NaNs the quiet one
//   wins over a signalling one, and otherwise the one with the larger
//   significand, the positive one when the significands are equal.
//
// Encodings the program never produces are read like the x87 reads them: a
// pseudo-denormal (exponent 0 with the integer bit set) is the value with
// exponent 1; an unnormal, pseudo-zero, pseudo-infinity or pseudo-NaN (a
// nonzero exponent with the integer bit clear) is an invalid operand and gives
// the default NaN.
#pragma once

#include <cstdint>

#include "number/extended.h"

namespace brevina {

// a + b, rounded once. Example: 1 + 2^-64 is a tie between 1 and 1 + 2^-63
// and gives 1 (even significand).
ExtendedBits extendedAdd(ExtendedBits a, ExtendedBits b);

// a * b, rounded once. Example: the largest finite value times 2 overflows.
ExtendedBits extendedMul(ExtendedBits a, ExtendedBits b);

// a / b, rounded once. A finite nonzero a divided by zero gives an infinity of
// the exclusive-or sign; that is a division by zero, not an overflow.
ExtendedBits extendedDiv(ExtendedBits a, ExtendedBits b);

// The nearest integer, ties to even (2.5 gives 2, -0.5 gives -0); infinities
// and zeros are returned unchanged, NaNs quiet.
ExtendedBits extendedRoundToInteger(ExtendedBits a);

// The value of an unsigned 64-bit integer: always exact, since the
// significand holds 64 bits.
ExtendedBits extendedFromUInt64(std::uint64_t value);

}  // namespace brevina
