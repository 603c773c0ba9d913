// SPDX-License-Identifier: MIT
// A byte source that hands out its text as UTF-8, and a byte sink that takes
// UTF-8 and writes it in another encoding, so that the converter reads and
// writes a file in the file's own encoding and works on UTF-8 in between.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "encodings/text_transcoder.h"
#include "streams/byte_streams.h"

namespace brevina::cli {

// Input that is not valid in its encoding ends the reading with EILSEQ,
// after every byte decoded before it has been handed out; so does input that
// ends inside a character.
class DecodingSource final : public ByteSource {
public:
    DecodingSource(ByteSource& raw, std::unique_ptr<TextTranscoder> toUtf8);
    ReadResult read(char* buffer, std::size_t size) override;
    int descriptor() const override { return raw_.descriptor(); }

    // The bytes at which decoding stopped (at most 4), for a message.
    std::string_view invalidBytes() const { return invalid_; }

    static constexpr std::size_t readSize = 64 * 1024;

private:
    void decodeMore();

    ByteSource& raw_;
    std::unique_ptr<TextTranscoder> toUtf8_;
    std::unique_ptr<char[]> chunk_;
    std::string undecoded_;  // the start of a character whose rest is still to come
    std::string decoded_;
    std::size_t handedOut_ = 0;  // bytes of decoded_ already read
    std::string invalid_;
    int error_ = 0;
    bool ended_ = false;
};

// A character with no form in the sink's encoding fails the write with
// EILSEQ. A character cut between two writes is finished by the next one.
class EncodingSink final : public ByteSink {
public:
    EncodingSink(ByteSink& raw, std::unique_ptr<TextTranscoder> fromUtf8);
    int write(std::string_view bytes) override;
    // After the last write: writes what ends the encoding's shift state;
    // EILSEQ when the text ended inside a character, else 0 or the errno
    // of that write.
    int finish();

private:
    ByteSink& raw_;
    std::unique_ptr<TextTranscoder> fromUtf8_;
    std::string unfinished_;
    std::string encoded_;
};

}  // namespace brevina::cli
