// SPDX-License-Identifier: MIT
#include "records/record_end_finder.h"

#include <algorithm>
#include <cstring>

namespace brevina::cli {

std::size_t NextByteSearch::search(const char* buffer, std::size_t from, std::size_t end)
{
    // A search that found nothing has looked at every byte up to at_.
    const std::size_t start = !found_ && at_ > from ? at_ : from;
    if (start < end) {
        const void* hit = std::memchr(buffer + start, byte_, end - start);
        if (hit != nullptr) {
            found_ = true;
            at_ = static_cast<std::size_t>(static_cast<const char*>(hit) - buffer);
            return at_;
        }
    }
    found_ = false;
    at_ = std::max(start, end);
    return at_;
}

void NextByteSearch::moveBack(std::size_t distance)
{
    if (at_ >= distance) {
        at_ -= distance;
        return;
    }
    found_ = false;
    at_ = 0;
}

std::size_t RecordEndFinder::find(const char* buffer, std::size_t begin, std::size_t end, bool ended)
{
    const std::size_t from = resume_ ? resumeAt_ : begin;
    resumeAt_ = from;
    resume_ = true;
    if (framing_ == Framing::CsvRecords)
        return findCsv(buffer, end, ended);
    const std::size_t lineFeed = lineFeeds_.find(buffer, from, end);
    const std::size_t carriageReturn = carriageReturns_.find(buffer, from, end);
    if (lineFeed < carriageReturn && lineFeed < end)
        return lineFeed;
    const std::size_t lineEnd = std::min(lineFeed, carriageReturn);
    if (lineEnd >= end) {
        resumeAt_ = end;
        return npos;
    }
    const std::size_t last = lastByteOfLineEnd(buffer, lineEnd, end, ended);
    if (last == npos)
        resumeAt_ = lineEnd;
    return last;
}

void RecordEndFinder::startRecord()
{
    resume_ = false;
    state_ = CsvScan::FieldStart;
}

void RecordEndFinder::moveBack(std::size_t distance)
{
    if (resume_)
        resumeAt_ -= distance;
    lineFeeds_.moveBack(distance);
    carriageReturns_.moveBack(distance);
    quotes_.moveBack(distance);
}

// The first CR or LF at or after `from`, or a place >= end. Each is looked
// for up to `end`: a file without CRs is then searched for them once per
// read, not once per line.
std::size_t RecordEndFinder::lineEndAt(const char* buffer, std::size_t from, std::size_t end)
{
    return std::min(lineFeeds_.find(buffer, from, end), carriageReturns_.find(buffer, from, end));
}

// A CR is the whole line end unless an LF follows; at the end of the bytes
// read, only the end of the input tells.
std::size_t RecordEndFinder::lastByteOfLineEnd(const char* buffer, std::size_t at, std::size_t end, bool ended) const
{
    if (buffer[at] == '\n')
        return at;
    if (at + 1 < end)
        return buffer[at + 1] == '\n' ? at + 1 : at;
    return ended ? at : npos;
}

// Only quotes decide whether a line end ends the record, so the scan jumps
// from quote to quote instead of looking at every byte.
std::size_t RecordEndFinder::findCsv(const char* buffer, std::size_t end, bool ended)
{
    std::size_t at = resumeAt_;
    for (;;) {
        if (insideQuotes(state_)) {
            const std::size_t closing = quotes_.find(buffer, at, end);
            if (closing >= end) {
                resumeAt_ = end;
                return npos;
            }
            state_ = afterQuote(state_);
            at = closing + 1;
            continue;
        }
        const std::size_t lineEnd = lineEndAt(buffer, at, end);
        const std::size_t quote = quotes_.find(buffer, at, std::min(lineEnd, end));
        if (quote < lineEnd && quote < end) {
            state_ = afterQuote(stateAfterStretch(buffer, at, quote));
            at = quote + 1;
            continue;
        }
        if (lineEnd < end) {
            const std::size_t last = lastByteOfLineEnd(buffer, lineEnd, end, ended);
            // Waiting for the byte after a CR: the scan resumes before the
            // stretch, whose state it has not taken yet.
            resumeAt_ = at;
            return last;
        }
        state_ = stateAfterStretch(buffer, at, end);
        resumeAt_ = end;
        return npos;
    }
}

// Where a stretch of bytes without quotes, [from, to), leaves the scan.
CsvScan RecordEndFinder::stateAfterStretch(const char* buffer, std::size_t from, std::size_t to) const
{
    return from == to ? state_ : afterStretch(state_, buffer[to - 1], delimiter_);
}

}  // namespace brevina::cli
