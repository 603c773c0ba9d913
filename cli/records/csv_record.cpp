// SPDX-License-Identifier: MIT
#include "records/csv_record.h"

#include <algorithm>

#include "records/csv_quote_rule.h"

namespace brevina::cli {

namespace {

constexpr std::size_t none = std::string_view::npos;

// The first quote or delimiter from `at` on. A plain loop: string_view's
// find_first_of calls memchr on the two stops for each byte of the record,
// which took a fifth of the time of a whole conversion of delimited text.
std::size_t quoteOrDelimiter(std::string_view record, std::size_t at, char delimiter)
{
    for (; at < record.size(); ++at) {
        if (record[at] == csvQuote || record[at] == delimiter)
            return at;
    }
    return none;
}

// The end of the field that starts at `begin`: the delimiter after it that
// is outside quotes, or the end of the record.
std::size_t fieldEnd(std::string_view record, std::size_t begin, char delimiter)
{
    CsvScan scan = CsvScan::FieldStart;
    for (std::size_t at = begin;;) {
        const std::size_t next =
            insideQuotes(scan) ? record.find(csvQuote, at) : quoteOrDelimiter(record, at, delimiter);
        if (next == none)
            return record.size();
        if (next > at)
            scan = afterStretch(scan, record[next - 1], delimiter);
        if (record[next] != csvQuote)
            return next;
        scan = afterQuote(scan);
        at = next + 1;
    }
}

}  // namespace

CsvField findCsvField(std::string_view record, std::size_t column, char delimiter)
{
    std::size_t begin = 0;
    for (std::size_t field = 1;; ++field) {
        const std::size_t end = fieldEnd(record, begin, delimiter);
        if (field == column)
            return {true, begin, end, begin < record.size() && record[begin] == csvQuote};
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
    field.remove_prefix(1);
    if (!field.empty() && field.back() == csvQuote)
        field.remove_suffix(1);
    for (std::size_t at = 0; at < field.size(); ++at) {
        out += field[at];
        if (field[at] == csvQuote && at + 1 < field.size() && field[at + 1] == csvQuote)
            ++at;
    }
}

bool needsCsvQuotes(std::string_view text, char delimiter)
{
    const auto special = [delimiter](char c) { return c == delimiter || c == csvQuote || c == '\r' || c == '\n'; };
    return std::any_of(text.begin(), text.end(), special);
}

void appendAsCsvField(std::string& out, std::string_view text, char delimiter)
{
    if (!needsCsvQuotes(text, delimiter)) {
        out += text;
        return;
    }
    out += csvQuote;
    for (const char c : text) {
        out += c;
        if (c == csvQuote)
            out += csvQuote;
    }
    out += csvQuote;
}

}  // namespace brevina::cli
