// SPDX-License-Identifier: MIT
// Delimited text in the rules of RFC 4180: a field in double quotes may hold
// the delimiter, line breaks and quotes (doubled). A quote that does not
// open a field is an ordinary byte, as spreadsheets read it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brevina::cli {

struct CsvField {
    bool found = false;
    std::size_t begin = 0;  // byte offsets into the record, quotes included
    std::size_t end = 0;
    bool quoted = false;  // the field starts with a quote
};

// Field `column` (1-based) of `record` (without its line end).
CsvField findCsvField(std::string_view record, std::size_t column, char delimiter);

// How many fields `record` (without its line end) has; an empty record has one.
std::size_t countCsvFields(std::string_view record, char delimiter);

// The text of a field: without its enclosing quotes, doubled quotes single.
void appendCsvFieldText(std::string& out, std::string_view field, bool quoted);

// Whether `text` holds the delimiter, a quote or a line break.
bool needsCsvQuotes(std::string_view text, char delimiter);

// `text` as a field: in quotes, its quotes doubled, when it holds the
// delimiter, a quote or a line break.
void appendAsCsvField(std::string& out, std::string_view text, char delimiter);

}  // namespace brevina::cli
