// SPDX-License-Identifier: MIT
// The one case fold of the program: ASCII letters to capitals, every other
// byte as it is. For what is matched in any case (currency units, option
// values, encoding names); the length never changes, so a position in the
// folded text is the same position in the original, and the UTF-8 bytes of
// other characters (all >= 0x80) compare exactly.
#pragma once

namespace brevina {

constexpr char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace brevina
