// SPDX-License-Identifier: MIT
// What the price-list worker gives the compiled converter: the chosen file
// to read, the two streams it writes, and the browser's single-byte
// encodings (page_imports.js hands them on to the module's `files` object).
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// Reads at most `size` bytes of the file into `buffer`; returns how many,
// 0 at its end, or -1 when the browser could not read it.
int brevina_file_read(char* buffer, std::size_t size);

// Writes converted output (stream 1) or messages (stream 2); returns 0.
int brevina_file_write(int stream, const char* bytes, std::size_t size);

// Fills `characters` with the character (a code point) of each byte value
// in the single-byte encoding `name`, as the browser decodes it, or
// brevina_no_character where a byte has none. Returns 0 when the browser
// knows no single-byte encoding of that name.
int brevina_single_byte_characters(const char* name, std::size_t size, std::uint32_t* characters);
}

inline constexpr std::uint32_t brevina_no_character = 0xFFFFFFFF;
