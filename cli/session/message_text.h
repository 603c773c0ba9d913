// SPDX-License-Identifier: MIT
// Input bytes as a message on a terminal shows them: never raw, so that a
// line of a price list cannot drive the terminal it is reported on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brevina::cli {

// A message repeats at most this many characters of a text: a whole price
// list pasted on one line should not flood the terminal.
inline constexpr std::size_t quotedCharacterLimit = 60;
// A file's name is repeated whole: a message must name the file it is about.
inline constexpr std::size_t noCharacterLimit = static_cast<std::size_t>(-1);

// Appends `text` in double quotes: its printable characters as they are; a
// control character, a byte that is not part of valid UTF-8 and an
// invisible formatting character (such as a direction override) as \xNN for
// each of its bytes; a backslash and a double quote with a backslash before
// them. A text of more than `characterLimit` characters is cut at a
// character boundary and "…" marks the cut.
// Example: "1\x1b[2J…" for a text starting with 1 and an escape sequence.
void appendQuoted(std::string& out, std::string_view text, std::size_t characterLimit = quotedCharacterLimit);

// The 1-based column of the character that holds byte `offset` of `line`,
// counting characters of UTF-8 (a byte that is not valid UTF-8 counts as
// one); the end of the line counts as one column past its last character.
std::size_t columnOf(std::string_view line, std::size_t offset);

}  // namespace brevina::cli
