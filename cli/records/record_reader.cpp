// SPDX-License-Identifier: MIT
#include "records/record_reader.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "encodings/utf8_text.h"

namespace brevina::cli {

RecordReader::RecordReader(ByteSource& source, Framing framing, char delimiter, std::function<void()> beforeRead)
    : source_(source),
      beforeRead_(std::move(beforeRead)),
      buffer_(new char[readSize]),
      recordEnd_(framing, delimiter)
{ }

std::optional<std::span<char>> RecordReader::next()
{
    for (;;) {
        if (error_ != 0)
            return std::nullopt;
        if (atStart_)
            skipByteOrderMark();
        if (!atStart_) {
            const std::size_t end = findRecordEnd();
            if (end != RecordEndFinder::npos)
                return take(end + 1 - begin_);
        }
        if (ended_) {
            if (begin_ == end_)
                return std::nullopt;
            return take(end_ - begin_);
        }
        readMore();
    }
}

// Searches only the bytes not searched before: a long record that comes in
// many reads is still scanned once.
std::size_t RecordReader::findRecordEnd() { return recordEnd_.find(buffer_.get(), begin_, end_, ended_); }

std::span<char> RecordReader::take(std::size_t length)
{
    const std::span<char> record(buffer_.get() + begin_, length);
    begin_ += length;
    recordEnd_.startRecord();
    return record;
}

// Decides as soon as the bytes read tell: a terminal's first line shorter
// than the mark is not kept waiting for more.
void RecordReader::skipByteOrderMark()
{
    const std::string_view start(buffer_.get() + begin_, end_ - begin_);
    if (start.size() < utf8ByteOrderMark.size() && utf8ByteOrderMark.starts_with(start) && !ended_)
        return;
    atStart_ = false;
    if (start.starts_with(utf8ByteOrderMark)) {
        begin_ += utf8ByteOrderMark.size();
        skippedByteOrderMark_ = true;
    }
}

void RecordReader::readMore()
{
    makeRoom();
    if (beforeRead_)
        beforeRead_();
    const ReadResult result = source_.read(buffer_.get() + end_, capacity_ - end_);
    if (result.error != 0)
        error_ = result.error;
    else if (result.bytes == 0)
        ended_ = true;
    else
        noteNonAscii(result.bytes);
}

// A price list is often ASCII from start to end: then no record needs to be
// checked for UTF-8 on its own.
void RecordReader::noteNonAscii(std::size_t count)
{
    const char* bytes = buffer_.get() + end_;
    end_ += count;
    std::size_t at = 0;
    for (; !sawNonAscii_ && at + 8 <= count; at += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, bytes + at, 8);
        sawNonAscii_ = (eight & 0x8080808080808080u) != 0;
    }
    for (; !sawNonAscii_ && at < count; ++at)
        sawNonAscii_ = static_cast<unsigned char>(bytes[at]) >= 0x80;
}

// The unfinished record moves to the front; when it fills the whole buffer,
// the buffer doubles.
void RecordReader::makeRoom()
{
    if (begin_ > 0) {
        recordEnd_.moveBack(begin_);
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (end_ < capacity_)
        return;
    const std::size_t grown = capacity_ * 2;
    std::unique_ptr<char[]> larger(new char[grown]);
    std::memcpy(larger.get(), buffer_.get(), end_);
    buffer_ = std::move(larger);
    capacity_ = grown;
}

}  // namespace brevina::cli
