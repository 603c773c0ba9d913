// SPDX-License-Identifier: MIT
// Where a record ends in the bytes read so far: a line ends at LF, CRLF or a
// lone CR; a record of delimited text ends at the first line end outside
// double quotes, by the quote rule of csv_quote_rule.h.
#pragma once

#include <cstddef>

#include "records/csv_quote_rule.h"

namespace brevina::cli {

// The next place of one byte value in a buffer, remembered between searches:
// a buffer is searched for each value at most once, also when another value
// ends most records (a file of lone CRs searched for LFs).
class NextByteSearch {
public:
    explicit NextByteSearch(char byte) : byte_(byte) { }

    // The first place >= from of the byte, or a place >= end when there is
    // none before `end`. Calls come with `from` never decreasing and with
    // the buffer's bytes before the largest `end` so far never changing.
    std::size_t find(const char* buffer, std::size_t from, std::size_t end)
    {
        if (found_ ? at_ >= from : at_ >= end)
            return at_;
        return search(buffer, from, end);
    }
    // The buffer's bytes moved `distance` places towards its start.
    void moveBack(std::size_t distance);

private:
    std::size_t search(const char* buffer, std::size_t from, std::size_t end);

    char byte_;
    std::size_t at_ = 0;  // where the byte is (found_), or how far the search went
    bool found_ = false;
};

class RecordEndFinder {
public:
    enum class Framing { Lines, CsvRecords };

    RecordEndFinder(Framing framing, char delimiter) : framing_(framing), delimiter_(delimiter) { }

    // The place of the last byte of the line end that ends the record
    // starting at `begin`, searching only from where the last call stopped;
    // `end` is where the bytes read so far end and `ended` says no more
    // come. Gives `npos` while the record goes on past `end`, also for a CR
    // at `end - 1` until the next byte tells whether an LF follows.
    std::size_t find(const char* buffer, std::size_t begin, std::size_t end, bool ended);
    // The record that ended was taken; the next starts right after it.
    void startRecord();
    void moveBack(std::size_t distance);

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    std::size_t lineEndAt(const char* buffer, std::size_t from, std::size_t end);
    std::size_t lastByteOfLineEnd(const char* buffer, std::size_t at, std::size_t end, bool ended) const;
    std::size_t findCsv(const char* buffer, std::size_t end, bool ended);
    CsvScan stateAfterStretch(const char* buffer, std::size_t from, std::size_t to) const;

    Framing framing_;
    char delimiter_;
    std::size_t resumeAt_ = 0;  // where the search goes on; 0: at the record's start
    bool resume_ = false;
    CsvScan state_ = CsvScan::FieldStart;
    NextByteSearch lineFeeds_{'\n'};
    NextByteSearch carriageReturns_{'\r'};
    NextByteSearch quotes_{csvQuote};
};

}  // namespace brevina::cli
