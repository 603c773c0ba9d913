// SPDX-License-Identifier: MIT
// The one text substitution the calculator uses to clean a field's text.
#pragma once

#include <string>
#include <string_view>

namespace brevina {

// Replaces the first occurrence of `pattern` in `text` by `replacement`.
// Letters are matched without regard to case (ASCII letters only: "e" matches
// "E", " Sk" matches " SK", " sk" and " sK"); every other character must match
// exactly. Characters outside the match keep their case. An empty text or
// pattern, or no occurrence, gives `text` unchanged.
// Example: replaceFirst("1E5e", "e", "") gives "15e".
std::string replaceFirst(std::string_view text, std::string_view pattern, std::string_view replacement);

// Where the first occurrence starts, or std::string_view::npos.
std::size_t findFirstIgnoringCase(std::string_view text, std::string_view pattern);

}  // namespace brevina
