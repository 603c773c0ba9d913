// SPDX-License-Identifier: MIT
// Random digit strings from a seeded generator, for the tests that send the
// same amounts down two paths.
#pragma once

#include <random>
#include <string>

namespace brevina {

// `count` decimal digits, leading zeros included.
inline std::string randomDigits(std::mt19937_64& random, int count)
{
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += static_cast<char>('0' + random() % 10);
    return digits;
}

}  // namespace brevina
