// SPDX-License-Identifier: MIT
// The number of decimals a converted amount is written with.
#pragma once

namespace brevina {

enum class Precision { Two = 2, Three = 3, Four = 4 };

inline constexpr int decimalsOf(Precision precision) { return static_cast<int>(precision); }

}  // namespace brevina
