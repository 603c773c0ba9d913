// SPDX-License-Identifier: MIT
// The quote rule of delimited text (RFC 4180), for every scan that walks a
// record: a quote opens a field only at the field's start; inside a quoted
// field a quote ends it, or is the first of two that stand for one; after
// the closing quote, and in a field that did not open with one, a quote is
// an ordinary byte, as spreadsheets read it. The scans jump from quote to
// quote and take the bytes between as one stretch.
#pragma once

namespace brevina::cli {

inline constexpr char csvQuote = '"';

enum class CsvScan : unsigned char {
    FieldStart,  // at the start of a field
    Unquoted,  // inside a field that did not start with a quote, or after its closing quote
    Quoted,  // inside a quoted field
    QuoteInQuoted,  // a quote inside a quoted field: its end, or the first of two
};

// Whether a delimiter or a line end here is text rather than the end of the field.
constexpr bool insideQuotes(CsvScan scan) { return scan == CsvScan::Quoted; }

// Where a quote leaves the scan.
constexpr CsvScan afterQuote(CsvScan before)
{
    switch (before) {
    case CsvScan::FieldStart:
    case CsvScan::QuoteInQuoted: return CsvScan::Quoted;
    case CsvScan::Quoted: return CsvScan::QuoteInQuoted;
    case CsvScan::Unquoted: break;
    }
    return CsvScan::Unquoted;
}

// Where a stretch of bytes without quotes, ending with `last`, leaves the scan.
constexpr CsvScan afterStretch(CsvScan before, char last, char delimiter)
{
    if (insideQuotes(before))
        return before;
    return last == delimiter ? CsvScan::FieldStart : CsvScan::Unquoted;
}

}  // namespace brevina::cli
