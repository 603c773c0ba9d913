// SPDX-License-Identifier: MIT
// UTF-8, strictly: no overlong forms, no surrogates, nothing above U+10FFFF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brevina::cli {

inline constexpr char32_t notUtf8Character = 0xFFFFFFFF;

// U+FEFF in UTF-8: the mark some programs write at the start of a UTF-8
// file, which is skipped when read and kept in the output.
inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

struct Utf8Character {
    char32_t character = notUtf8Character;  // notUtf8Character: the first byte is not valid UTF-8
    std::size_t length = 1;
};

// The character at the start of `text` (not empty); a sequence cut short by
// the end of `text` is not valid.
Utf8Character decodeUtf8(std::string_view text);

// `character` (at most U+10FFFF, no surrogate) appended to `out` in UTF-8.
void appendUtf8(std::string& out, char32_t character);

// Whether `text` (shorter than 4 bytes) is the start of a valid sequence that
// the end of `text` cut short: what the next piece of a text may finish.
bool isCutUtf8Sequence(std::string_view text);

// The length of the run of ASCII bytes at the start of `text`: most of a
// price list is ASCII, which every encoding handled here passes unchanged.
std::size_t asciiRunLength(std::string_view text);

// The offset of the first byte of `text` that is not part of valid UTF-8,
// or npos when all of it is.
std::size_t firstInvalidUtf8(std::string_view text);

}  // namespace brevina::cli
