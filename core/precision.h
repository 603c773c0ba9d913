// The number of decimals a converted amount is written with.
#pragma once

#include <string_view>

namespace brevina {

enum class Precision { Two = 2, Three = 3, Four = 4 };

inline constexpr int decimalsOf(Precision precision) { return static_cast<int>(precision); }

// The formatter pattern of a precision: "0.00", "0.000" or "0.0000".
constexpr std::string_view patternOf(Precision precision)
{
    constexpr std::string_view longest = "0.0000";
    return longest.substr(0, 2 + static_cast<std::size_t>(decimalsOf(precision)));
}

}  // namespace brevina
