// SPDX-License-Identifier: MIT
// The amounts the benchmarks convert: prices as a user types them, with a
// decimal comma, from 0,01 to 10 000 000 and with 0 to 4 decimals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brevina::bench {

// Draws typed amounts from a fixed seed, so that every run converts the same
// texts. Each count of integer digits (1 to 7) is equally likely, so small
// and large prices weigh alike, and so is each count of decimals (0 to 4).
class TypedAmountGenerator {
public:
    explicit TypedAmountGenerator(std::uint64_t seed = defaultSeed);

    // The next amount, such as "1234,5" or "0,0299"; never below 0,01.
    std::string next();

    static constexpr std::uint64_t defaultSeed = 20090101;

private:
    std::uint64_t nextRandom();
    std::string randomDigits(int count, bool leadingZeroAllowed);

    std::uint64_t state_;
};

// The fixed set the core benchmarks cycle through: both ends of the range,
// "0,01" and "10000000", then generated amounts. Its size is a power of two.
const std::vector<std::string>& typedAmounts();

// The amounts in point form, as the field parses them (the comma turned into
// a point), in the order of typedAmounts().
const std::vector<std::string>& typedAmountsInPointForm();

}  // namespace brevina::bench
