// SPDX-License-Identifier: MIT
// records/: the input cut into records: line ends, delimited text with its
// quote rule, where a record ends across reads, and the fields of one.
//
// The input of brevina-convert, record by record: a line, or a record of
// delimited text whose quoted fields may hold line breaks; either ends at
// LF, CRLF or a lone CR. The records
// are handed out in place in one buffer, which grows only as far as the
// longest record needs, and may be changed there by the caller.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "records/record_end_finder.h"
#include "streams/byte_streams.h"

namespace brevina::cli {

class RecordReader {
public:
    using Framing = RecordEndFinder::Framing;

    // `beforeRead` runs before every read that may wait for input, so that
    // what came out of the records before reaches its reader first.
    RecordReader(ByteSource& source, Framing framing, char delimiter, std::function<void()> beforeRead);

    // The next record with its line end, or the rest of the input when it
    // ends without one; nothing at the end of the input or after a failed
    // read. A UTF-8 byte order mark at the very start of the input is not
    // part of the first record.
    std::optional<std::span<char>> next();

    bool skippedByteOrderMark() const { return skippedByteOrderMark_; }
    // Whether any byte read so far is not ASCII: every record handed out
    // before such a byte was read is ASCII, and so valid UTF-8.
    bool sawNonAscii() const { return sawNonAscii_; }
    // The errno of the read that failed, or 0.
    int error() const { return error_; }

    static constexpr std::size_t readSize = 64 * 1024;

private:
    std::size_t findRecordEnd();
    void readMore();
    void noteNonAscii(std::size_t count);
    void makeRoom();
    void skipByteOrderMark();
    std::span<char> take(std::size_t length);

    ByteSource& source_;
    std::function<void()> beforeRead_;
    // Not a std::vector: growing one would write every new byte, and the
    // untouched part of a large buffer costs no memory.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = readSize;
    std::size_t begin_ = 0;  // the unread records are [begin_, end_)
    std::size_t end_ = 0;
    RecordEndFinder recordEnd_;
    bool ended_ = false;
    bool atStart_ = true;
    bool skippedByteOrderMark_ = false;
    bool sawNonAscii_ = false;
    int error_ = 0;
};

}  // namespace brevina::cli
