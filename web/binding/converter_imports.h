// SPDX-License-Identifier: MIT
// What the price-list worker gives the compiled converter: the chosen file
// to read, the two streams it writes, and the browser's single-byte
// encodings (page_imports.js hands them on to the module's `files` object);
// and what the converter hands the worker as data: the problems of a list,
// its summary and a wrong option (to the module's `problems` object).
// Texts are UTF-8, given by where they start and their size in bytes; a
// kind or reason is a name such as "notAnAmount" (converter_exports.cpp).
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

// A record not converted: its kind, its row as a spreadsheet numbers it, the
// input's line it starts on, its field (0 for plain lines), the field's
// title, the cell's text, and the option with its value that would convert
// it (both empty when there is none).
void brevina_problem(const char* kind, std::size_t kindSize, std::size_t record, std::size_t firstLine,
                     std::size_t field, const char* title, std::size_t titleSize, const char* text,
                     std::size_t textSize, const char* remedyOption, std::size_t remedyOptionSize,
                     const char* remedyValue, std::size_t remedyValueSize);

// The summary at the end of a run: the records read (the header left out),
// converted and left empty; then one call for each kind of problem with its
// count, and the totals and the rule.
void brevina_summary(std::size_t read, std::size_t converted, std::size_t empty);
void brevina_not_converted(const char* kind, std::size_t kindSize, std::size_t count);
// The totals of --total: the amounts added up, their exact sum, that sum
// converted once, the converted amounts' sum and the difference; the sum
// converted once and the difference are null where it exceeds the range.
void brevina_totals(std::size_t amounts, const char* sourceSum, std::size_t sourceSumSize, const char* convertedOnce,
                    std::size_t convertedOnceSize, const char* convertedSum, std::size_t convertedSumSize,
                    const char* difference, std::size_t differenceSize);
// The rule applied: from euros (1) or from crowns (0), rounded to `decimals`.
void brevina_rule(int fromEuros, int decimals);

// A wrong command line: the option by its long name, the reason, and the
// fields of the first record where --column is beyond them.
void brevina_usage_problem(const char* option, std::size_t optionSize, const char* reason, std::size_t reasonSize,
                           std::size_t fields);
}

inline constexpr std::uint32_t brevina_no_character = 0xFFFFFFFF;
