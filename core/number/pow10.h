// SPDX-License-Identifier: MIT
// Scaling by powers of ten in the extended format, shared by the parser and
// the formatter so that both round in the same steps.
#pragma once

#include <array>

#include "number/extended.h"

namespace brevina {

namespace pow10_detail {

// 10^0 .. 10^31, the factors of every scale below 32 in magnitude.
inline constexpr int smallTableSpan = 32;
using SmallPowers = std::array<Extended, smallTableSpan>;

// The small factors as Extended values, built from their bits.
SmallPowers smallPowersFromTable();

// The small factors, built at the first call (not at static initialisation,
// which may come after another file's first use); inline, so that a caller
// pays one test of the guard, not a call.
inline const SmallPowers& smallPowers()
{
    static const SmallPowers powers = smallPowersFromTable();
    return powers;
}

// scaleByPowerOfTen for the scales of 32 and more in magnitude.
Extended scaleByLargePowerOfTen(Extended a, int scale);

}  // namespace pow10_detail

// A * 10^scale. A scale of 5120 or more gives +infinity, of -5120 or less +0.
// Otherwise, with m = |scale|, A is multiplied (scale > 0) or divided
// (scale < 0) by 10^(m mod 32), then by 10^(32k) with k = (m div 32) mod 16
// when k != 0, then by 10^(512j) with j = m div 512 when j != 0. Each factor
// is the extended value nearest that power of ten, and each step rounds.
//
// Amounts and their digits use scales below 32 (a typed amount's decimals,
// 18 digits against a value's decimal exponent): that case is a single
// multiplication or division, inline, so that on the x87 the value stays in
// its registers.
inline Extended scaleByPowerOfTen(Extended a, int scale)
{
    using namespace pow10_detail;
    if (scale <= -smallTableSpan || scale >= smallTableSpan)
        return scaleByLargePowerOfTen(a, scale);
    const SmallPowers& small = smallPowers();
    return scale > 0 ? a * small[static_cast<unsigned>(scale)] : a / small[static_cast<unsigned>(-scale)];
}

}  // namespace brevina
