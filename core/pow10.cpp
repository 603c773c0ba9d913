#include "pow10.h"

#include <array>
#include <cstddef>

namespace brevina {

namespace {

#include "pow10_table.inc"

// From this magnitude of scale on, no finite nonzero result exists: 10^5120
// exceeds the extended range (about 1.19e4932) and 10^-5120 lies below its
// smallest denormal (about 3.65e-4951), so the tables stop at 10^4608.
constexpr int saturatingScale = 5120;
constexpr int smallTableSpan = 32;    // 10^0 .. 10^31
constexpr int mediumTableSpan = 16;   // 10^(32k), k = 0..15 (k = 0 is skipped)
constexpr int largeTableStep = 512;   // 10^(512j), j = 1..9

Extended powerFrom(const auto& table, std::size_t index) { return Extended::fromBits(table[index]); }

Extended applyFactor(Extended a, Extended factor, bool multiply)
{
    return multiply ? a * factor : a / factor;
}

}  // namespace

Extended scaleByPowerOfTen(Extended a, int scale)
{
    if (scale >= saturatingScale)
        return Extended::fromBits({false, 0x7FFF, 0x8000000000000000ULL});  // +infinity
    if (scale <= -saturatingScale)
        return Extended();  // +0
    const bool multiply = scale > 0;
    const auto m = static_cast<unsigned>(multiply ? scale : -scale);

    // Step 1: the last five bits of m, 10^(m mod 32). Always applied, even
    // for 10^0, which leaves every finite value unchanged.
    a = applyFactor(a, powerFrom(smallPowersOfTen, m % smallTableSpan), multiply);

    // Step 2: the next four bits, 10^(32k).
    const unsigned k = (m / smallTableSpan) % mediumTableSpan;
    if (k != 0)
        a = applyFactor(a, powerFrom(mediumPowersOfTen, k - 1), multiply);

    // Step 3: the rest, 10^(512j) with j <= 9 because m < 5120.
    const unsigned j = m / largeTableStep;
    if (j != 0)
        a = applyFactor(a, powerFrom(largePowersOfTen, j - 1), multiply);
    return a;
}

}  // namespace brevina
