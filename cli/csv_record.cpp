// SPDX-License-Identifier: MIT
#include "csv_record.h"

#include <algorithm>

namespace brevina::cli {

namespace {

constexpr char quote = '"';
constexpr std::size_t none = std::string_view::npos;

// Where a stretch of bytes without quotes, [from, to), leaves the scan.
CsvState stateAfterStretch(std::string_view bytes, std::size_t from, std::size_t to, CsvState state, char delimiter)
{
    if (from == to)
        return state;
    return bytes[to - 1] == delimiter ? CsvState::FieldStart : CsvState::Unquoted;
}

// What a quote does in the state the scan is in when it comes: it opens a
// field at the field's start, is the second of two inside a quoted field,
// and is an ordinary byte anywhere else.
CsvState stateAfterQuote(CsvState state)
{
    return state == CsvState::FieldStart || state == CsvState::QuoteInQuoted ? CsvState::Quoted : CsvState::Unquoted;
}

// The end of the field that starts at `begin`: the delimiter after it, or
// the end of the record.
std::size_t fieldEnd(std::string_view record, std::size_t begin, char delimiter)
{
    std::size_t at = begin;
    if (at < record.size() && record[at] == quote) {
        for (++at;;) {
            const std::size_t closing = record.find(quote, at);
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

// Only quotes decide whether a line feed ends the record, so the scan jumps
// from quote to quote with the library's searches instead of looking at
// every byte.
std::size_t csvRecordEnd(std::string_view bytes, CsvState& state, char delimiter)
{
    std::size_t at = 0;
    std::size_t lineFeed = bytes.find('\n');
    while (at < bytes.size()) {
        if (state == CsvState::Quoted) {
            const std::size_t closing = bytes.find(quote, at);
            if (closing == none)
                return none;
            state = CsvState::QuoteInQuoted;
            at = closing + 1;
            continue;
        }
        if (lineFeed != none && lineFeed < at)
            lineFeed = bytes.find('\n', at);
        const std::size_t stretchEnd = lineFeed == none ? bytes.size() : lineFeed;
        const std::size_t nextQuote = bytes.substr(0, stretchEnd).find(quote, at);
        if (nextQuote == none) {
            if (lineFeed != none)
                return lineFeed;
            state = stateAfterStretch(bytes, at, bytes.size(), state, delimiter);
            return none;
        }
        state = stateAfterQuote(stateAfterStretch(bytes, at, nextQuote, state, delimiter));
        at = nextQuote + 1;
    }
    return none;
}

CsvField findCsvField(std::string_view record, std::size_t column, char delimiter)
{
    std::size_t begin = 0;
    for (std::size_t field = 1;; ++field) {
        const std::size_t end = fieldEnd(record, begin, delimiter);
        if (field == column)
            return {true, begin, end, begin < record.size() && record[begin] == quote};
        if (end == record.size())
            return {};
        begin = end + 1;
    }
}

void appendCsvFieldText(std::string& out, std::string_view field, bool quoted)
{
    if (!quoted) {
        out += field;
        return;
    }
    field.remove_prefix(1);
    if (!field.empty() && field.back() == quote)
        field.remove_suffix(1);
    for (std::size_t at = 0; at < field.size(); ++at) {
        out += field[at];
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
