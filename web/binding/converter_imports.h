// SPDX-License-Identifier: MIT
// What the price-list worker gives the compiled converter: the chosen file
// to read and the two streams it writes (page_imports.js hands them on to
// the module's `files` object).
#pragma once

#include <cstddef>

extern "C" {

// Reads at most `size` bytes of the file into `buffer`; returns how many,
// 0 at its end, or -1 when the browser could not read it.
int brevina_file_read(char* buffer, std::size_t size);

// Writes converted output (stream 1) or messages (stream 2); returns 0.
int brevina_file_write(int stream, const char* bytes, std::size_t size);
}
