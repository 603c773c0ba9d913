#include "csv_record.h"

#include <algorithm>

namespace brevina::cli {

namespace {

constexpr char quote = '"';

// The state after `c`; `boundary` tells whether `c` was a delimiter or a
// line feed outside quotes, which end a field.
CsvState nextState(CsvState state, char c, char delimiter, bool& boundary)
{
    boundary = false;
    switch (state) {
    case CsvState::Quoted:
        return c == quote ? CsvState::QuoteInQuoted : CsvState::Quoted;
    case CsvState::QuoteInQuoted:
        if (c == quote)
            return CsvState::Quoted;
        break;
    case CsvState::FieldStart:
        if (c == quote)
            return CsvState::Quoted;
        break;
    case CsvState::Unquoted:
        break;
    }
    boundary = c == delimiter || c == '\n';
    return boundary ? CsvState::FieldStart : CsvState::Unquoted;
}

}  // namespace

std::size_t csvRecordEnd(std::string_view bytes, CsvState& state, char delimiter)
{
    bool boundary = false;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        state = nextState(state, bytes[at], delimiter, boundary);
        if (boundary && bytes[at] == '\n')
            return at;
    }
    return std::string_view::npos;
}

CsvField findCsvField(std::string_view record, std::size_t column, char delimiter)
{
    CsvState state = CsvState::FieldStart;
    std::size_t field = 1;
    std::size_t begin = 0;
    bool boundary = false;
    for (std::size_t at = 0; at < record.size(); ++at) {
        state = nextState(state, record[at], delimiter, boundary);
        if (!boundary)
            continue;
        if (field == column)
            return {true, begin, at, record[begin] == quote};
        ++field;
        begin = at + 1;
    }
    if (field != column)
        return {};
    return {true, begin, record.size(), begin < record.size() && record[begin] == quote};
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

void appendAsCsvField(std::string& out, std::string_view text, char delimiter)
{
    const auto needsQuotes = [delimiter](char c) { return c == delimiter || c == quote || c == '\r' || c == '\n'; };
    if (std::none_of(text.begin(), text.end(), needsQuotes)) {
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
