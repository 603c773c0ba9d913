// SPDX-License-Identifier: MIT
// The units brevina-convert writes after a converted amount and above the
// converted column: the core's suffixes, which the window writes, without
// their blank; and the code that stands for the euro sign where the output's
// encoding has none.
#pragma once

#include <string_view>

#include "amount_text/conversion.h"

namespace brevina::cli {

inline constexpr std::string_view crownUnit = crownSuffix.substr(1);  // "Sk"
inline constexpr std::string_view euroSign = euroSuffix.substr(1);  // "€"
inline constexpr std::string_view euroCode = "EUR";

}  // namespace brevina::cli
