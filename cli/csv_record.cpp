// SPDX-License-Identifier: MIT
#include "csv_record.h"

#include <algorithm>

namespace brevina::cli {

namespace {

// Finds, counts, reads and writes fields of one delimited record. fieldEnd() holds the quoting
// rules, and both the search and the count step from field to field through it, so they agree on
// where fields lie. Positions are offsets into the record, with any quotes inside the field's
// range; callers here take the line end off first.
constexpr char quote = '"';
constexpr std::size_t none = std::string_view::npos;

// The end of the field that starts at `begin`: the delimiter after it, or
// the end of the record.
std::size_t fieldEnd(std::string_view record, std::size_t begin, char delimiter)
{
    std::size_t at = begin;
    // Quotes matter only at the start of a field. In "a;b";c the search for the delimiter begins
    // after the closing quote, at 5, so the ";" inside is skipped.
    if (at < record.size() && record[at] == quote) {
        for (++at;;) {
            const std::size_t closing = record.find(quote, at);
            // An unclosed quote takes in the rest of the record.
            if (closing == none)
                return record.size();
            at = closing + 1;
            if (at == record.size() || record[at] != quote)
                break;
            ++at;  // a doubled quote, part of the text
        }
    }
    const std::size_t end = record.find(delimiter, at);
    return end == none ? record.size() : end;
}

}  // namespace

CsvField findCsvField(std::string_view record, std::size_t column, char delimiter)
{
    std::size_t begin = 0;
    for (std::size_t field = 1;; ++field) {
        const std::size_t end = fieldEnd(record, begin, delimiter);
        // Columns count from 1. In "a;" column 2 is found, empty, with begin and end both at 2.
        if (field == column)
            return {true, begin, end, begin < record.size() && record[begin] == quote};
        if (end == record.size())
            return {};
        begin = end + 1;
    }
}

std::size_t countCsvFields(std::string_view record, char delimiter)
{
    std::size_t fields = 1;
    for (std::size_t end = fieldEnd(record, 0, delimiter); end != record.size();
         end = fieldEnd(record, end + 1, delimiter))
        ++fields;
    return fields;
}

void appendCsvFieldText(std::string& out, std::string_view field, bool quoted)
{
    if (!quoted) {
        out += field;
        return;
    }
    // A quoted field must begin with its quote; the closing one may be absent.
    field.remove_prefix(1);
    if (!field.empty() && field.back() == quote)
        field.remove_suffix(1);
    for (std::size_t at = 0; at < field.size(); ++at) {
        out += field[at];
        // Keeps one quote of each doubled pair: "a""b" gives a"b.
        if (field[at] == quote && at + 1 < field.size() && field[at + 1] == quote)
            ++at;
    }
}

bool needsCsvQuotes(std::string_view text, char delimiter)
{
    const auto special = [delimiter](char c) { return c == delimiter || c == quote || c == '\r' || c == '\n'; };
    return std::any_of(text.begin(), text.end(), special);
}

void appendAsCsvField(std::string& out, std::string_view text, char delimiter)
{
    if (!needsCsvQuotes(text, delimiter)) {
        out += text;
        return;
    }
    out += quote;
    for (const char c : text) {
        out += c;
        if (c == quote)
            out += quote;
    }
    out += quote;
}

}  // namespace brevina::cli
