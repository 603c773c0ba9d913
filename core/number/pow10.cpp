// SPDX-License-Identifier: MIT
#include "number/pow10.h"

#include <array>
#include <cstddef>

namespace brevina::pow10_detail {

namespace {

#include "pow10_table.inc"

// From this magnitude of scale on, no finite nonzero result exists: 10^5120
// exceeds the extended range (about 1.19e4932) and 10^-5120 lies below its
// smallest denormal (about 3.65e-4951), so the tables stop at 10^4608.
constexpr int saturatingScale = 5120;
static_assert(smallPowersOfTen.size() == smallTableSpan);  // 10^0 .. 10^31
constexpr int mediumTableSpan = 16;  // 10^(32k), k = 0..15 (k = 0 is skipped)
constexpr int largeTableStep = 512;  // 10^(512j), j = 1..9

// The tables as Extended values, converted from their bits at first use
// (not at static initialisation, which may come after another file's first
// use): building a value from its bits costs more than the multiplication.
template <std::size_t size>
std::array<Extended, size> asExtended(const std::array<ExtendedBits, size>& table)
{
    std::array<Extended, size> values;
    for (std::size_t i = 0; i < size; ++i)
        values[i] = Extended::fromBits(table[i]);
    return values;
}

struct LargerPowerTables {
    std::array<Extended, mediumPowersOfTen.size()> medium = asExtended(mediumPowersOfTen);
    std::array<Extended, largePowersOfTen.size()> large = asExtended(largePowersOfTen);
};

const LargerPowerTables& largerPowerTables()
{
    static const LargerPowerTables tables;
    return tables;
}

Extended applyFactor(Extended a, Extended factor, bool multiply) { return multiply ? a * factor : a / factor; }

}  // namespace

SmallPowers smallPowersFromTable() { return asExtended(smallPowersOfTen); }

Extended scaleByLargePowerOfTen(Extended a, int scale)
{
    if (scale >= saturatingScale)
        return Extended::fromBits({false, 0x7FFF, 0x8000000000000000ULL});  // +infinity
    if (scale <= -saturatingScale)
        return Extended();  // +0
    const LargerPowerTables& powers = largerPowerTables();
    const bool multiply = scale > 0;
    const auto m = static_cast<unsigned>(multiply ? scale : -scale);

    // Step 1: the last five bits of m, 10^(m mod 32). Always applied, even
    // for 10^0, which leaves every finite value unchanged.
    a = applyFactor(a, smallPowers()[m % smallTableSpan], multiply);

    // Step 2: the next four bits, 10^(32k).
    const unsigned k = (m / smallTableSpan) % mediumTableSpan;
    if (k != 0)
        a = applyFactor(a, powers.medium[k - 1], multiply);

    // Step 3: the rest, 10^(512j) with j <= 9 because m < 5120.
    const unsigned j = m / largeTableStep;
    if (j != 0)
        a = applyFactor(a, powers.large[j - 1], multiply);
    return a;
}

}  // namespace brevina::pow10_detail
