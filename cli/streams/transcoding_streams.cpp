// SPDX-License-Identifier: MIT
#include "streams/transcoding_streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace brevina::cli {

namespace {

// Converts text to and from UTF-8 while it streams, carrying a character cut at the end of one
// piece into the next. read() hands out decoded bytes and calls decodeMore() when they run out; an
// error is stored there and reported only once the bytes before it are handed out. write() encodes
// each piece and passes it on at once, and finish() must follow the last one.
constexpr std::size_t shownInvalidBytes = 4;

// The bytes at which decoding stopped, for a message: at most a few, and
// none from the next line.
std::string invalidPart(std::string_view undecoded)
{
    const std::string_view shown = undecoded.substr(0, shownInvalidBytes);
    // The search starts at 1, so a line end that is itself the first bad byte is still shown; of
    // C3 0A 41 only C3 is kept.
    const std::size_t lineEnd = shown.find_first_of("\r\n", 1);
    return std::string(shown.substr(0, lineEnd));
}

}  // namespace

DecodingSource::DecodingSource(ByteSource& raw, std::unique_ptr<TextTranscoder> toUtf8)
    : raw_(raw),
      toUtf8_(std::move(toUtf8)),
      chunk_(new char[readSize])
{ }

ReadResult DecodingSource::read(char* buffer, std::size_t size)
{
    // A loop, since a chunk may decode to nothing, such as half a character, and giving 0 bytes
    // then would look like the end of the input.
    while (handedOut_ == decoded_.size()) {
        decoded_.clear();
        handedOut_ = 0;
        if (error_ != 0)
            return {0, error_};
        if (ended_)
            return {0, 0};
        decodeMore();
    }
    const std::size_t count = std::min(size, decoded_.size() - handedOut_);
    std::memcpy(buffer, decoded_.data() + handedOut_, count);
    handedOut_ += count;
    return {count, 0};
}

// One read of the raw input, decoded as far as it goes; what comes after an
// invalid sequence is never handed out.
void DecodingSource::decodeMore()
{
    const ReadResult got = raw_.read(chunk_.get(), readSize);
    if (got.error != 0) {
        error_ = got.error;
        return;
    }
    if (got.bytes == 0) {
        ended_ = true;
        if (!undecoded_.empty()) {
            invalid_ = invalidPart(undecoded_);
            // read() tests error_ before ended_, so the cut character is reported and not taken
            // for a normal end.
            error_ = EILSEQ;
        }
        return;
    }
    undecoded_.append(chunk_.get(), got.bytes);
    const TextTranscoder::Result result = toUtf8_->convert(undecoded_, decoded_);
    if (result.stop == TextTranscoder::Stop::Invalid) {
        invalid_ = invalidPart(std::string_view(undecoded_).substr(result.consumed));
        error_ = EILSEQ;
    }
    undecoded_.erase(0, result.consumed);
}

EncodingSink::EncodingSink(ByteSink& raw, std::unique_ptr<TextTranscoder> fromUtf8)
    : raw_(raw),
      fromUtf8_(std::move(fromUtf8))
{ }

int EncodingSink::write(std::string_view bytes)
{
    std::string_view text = bytes;
    if (!unfinished_.empty()) {
        unfinished_.append(bytes);
        text = unfinished_;
    }
    encoded_.clear();
    const TextTranscoder::Result result = fromUtf8_->convert(text, encoded_);
    if (result.stop == TextTranscoder::Stop::Invalid)
        return EILSEQ;
    // Copied out before the assignment below, because text may be a view into unfinished_ itself.
    std::string rest(text.substr(result.consumed));
    unfinished_ = std::move(rest);
    return raw_.write(encoded_);
}

int EncodingSink::finish()
{
    if (!unfinished_.empty())
        return EILSEQ;
    encoded_.clear();
    fromUtf8_->finish(encoded_);
    return encoded_.empty() ? 0 : raw_.write(encoded_);
}

}  // namespace brevina::cli
