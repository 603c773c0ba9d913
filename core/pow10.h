// Scaling by powers of ten in the extended format, shared by the parser and
// the formatter so that both round in the same steps.
#pragma once

#include "extended.h"

namespace brevina {

// A * 10^scale. A scale of 5120 or more gives +infinity, of -5120 or less +0.
// Otherwise, with m = |scale|, A is multiplied (scale > 0) or divided
// (scale < 0) by 10^(m mod 32), then by 10^(32k) with k = (m div 32) mod 16
// when k != 0, then by 10^(512j) with j = m div 512 when j != 0. Each factor
// is the extended value nearest that power of ten, and each step rounds.
Extended scaleByPowerOfTen(Extended a, int scale);

}  // namespace brevina
