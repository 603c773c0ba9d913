// SPDX-License-Identifier: MIT
// Delimited text in the rules of RFC 4180: a field in double quotes may hold
// the delimiter, line breaks and quotes (doubled). A quote that does not
// open a field is an ordinary byte, as spreadsheets read it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brevina::cli {

// Where a scan through a record stands after the bytes it has seen.
enum class CsvState : unsigned char {
    FieldStart,  // at the start of a field
    Unquoted,  // inside a field that did not start with a quote
    Quoted,  // inside a quoted field
    QuoteInQuoted,  // a quote inside a quoted field: its end, or the first of two
};

// The offset in `bytes` of the line feed that ends the record, or npos when
// the record goes on past them; `state` carries the scan from one piece of a
// record to the next and must start as FieldStart.
std::size_t csvRecordEnd(std::string_view bytes, CsvState& state, char delimiter);

struct CsvField {
    bool found = false;
    std::size_t begin = 0;  // byte offsets into the record, quotes included
    std::size_t end = 0;
    bool quoted = false;  // the field starts with a quote
};

// Field `column` (1-based) of `record` (without its line end).
CsvField findCsvField(std::string_view record, std::size_t column, char delimiter);

// The text of a field: without its enclosing quotes, doubled quotes single.
void appendCsvFieldText(std::string& out, std::string_view field, bool quoted);

// Whether `text` holds the delimiter, a quote or a line break.
bool needsCsvQuotes(std::string_view text, char delimiter);

// `text` as a field: in quotes, its quotes doubled, when it holds the
// delimiter, a quote or a line break.
void appendAsCsvField(std::string& out, std::string_view text, char delimiter);

}  // namespace brevina::cli
