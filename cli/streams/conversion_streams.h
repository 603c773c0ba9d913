// SPDX-License-Identifier: MIT
// The input and the output of one run of brevina-convert: the files that
// --input and --output name, or else the standard streams, read and written
// in the text encoding in force. The converter itself sees UTF-8 only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "amounts/currency_units.h"
#include "session/command_line.h"
#include "session/translation.h"
#include "streams/byte_streams.h"
#include "streams/file_streams.h"
#include "streams/transcoding_streams.h"

namespace brevina::cli {

class ConversionStreams {
public:
    ConversionStreams(ByteSource& standardInput, ByteSink& standardOutput);
    ~ConversionStreams();
    ConversionStreams(const ConversionStreams&) = delete;
    ConversionStreams& operator=(const ConversionStreams&) = delete;

    struct Failure {
        std::string message;
        int status = 0;
    };
    // Opens the input and the output and settles the encoding: --encoding,
    // or UTF-16 by the input's byte order mark, or UTF-8. The output is
    // refused when it is the input file itself. Without `readsInput`
    // (amounts given as arguments) the input is not touched at all.
    std::optional<Failure> open(const ConvertOptions& options, bool readsInput);

    ByteSource& input() { return *input_; }
    ByteSink& output() { return *output_; }
    // "standard input", or the file's name in quotes, for messages.
    const std::string& inputName() const { return inputName_; }
    const std::string& outputName() const { return outputName_; }
    // The encoding in force, such as "windows-1250" or "UTF-16LE".
    const std::string& encoding() const { return encoding_; }
    // Whether the text is UTF-8 as read: only then is it checked for bytes
    // that are not UTF-8 (anything decoded from another encoding is).
    bool readsUtf8() const { return !decoder_; }
    // "€", or "EUR" when the output's encoding has no euro sign.
    std::string_view euroUnit() const { return euroUnit_; }
    // Where decoding the input stopped, for a message; empty if it did not.
    std::string_view invalidInputBytes() const { return decoder_ ? decoder_->invalidBytes() : std::string_view{}; }

    // After the last write: the output file takes its name when `keep`,
    // else it is dropped and an existing file stays as it was. Gives 0 or
    // the errno of what failed.
    int finishOutput(bool keep);

private:
    std::optional<Failure> openInput(const ConvertOptions& options);
    std::optional<Failure> chooseEncoding(const ConvertOptions& options, bool readsInput);
    std::optional<Failure> openOutput(const ConvertOptions& options);

    ByteSink& standardOutput_;
    int inputDescriptor_ = -1;  // a file opened by --input
    std::unique_ptr<FileDescriptorSource> inputFile_;
    std::unique_ptr<ReplayingSource> replaying_;
    std::unique_ptr<DecodingSource> decoder_;
    std::unique_ptr<TextTranscoder> pendingEncoder_;  // until the output is open
    std::unique_ptr<OutputFile> outputFile_;
    std::unique_ptr<EncodingSink> encoder_;
    ByteSource* input_ = nullptr;
    ByteSink* output_ = nullptr;
    std::string inputName_ = translated("standard input");
    std::string outputName_ = translated("standard output");
    std::string encoding_{"UTF-8"};
    std::string euroUnit_{euroSign};
};

}  // namespace brevina::cli
