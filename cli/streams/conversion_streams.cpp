// SPDX-License-Identifier: MIT
#include "streams/conversion_streams.h"

#include "amounts/currency_units.h"
#include "session/exit_status.h"
#include "session/message_text.h"
#include "session/translation.h"

namespace brevina::cli {

namespace {

std::string quotedName(std::string_view name)
{
    std::string quoted;
    appendQuoted(quoted, name, noCharacterLimit);
    return quoted;
}

// The start of the input, enough to see a UTF-16 byte order mark: two bytes
// when the first may begin one, else the first read's bytes, so that a
// terminal's first line is never kept waiting.
struct ReadAhead {
    std::string bytes;
    // Set when a read met the end or failed; `error` then tells which, with 0 for the end.
    bool finished = false;
    int error = 0;
};

// Reads until two bytes are there or the first cannot begin a mark. FF and FE arriving in separate
// reads are joined; a lone "7" ends the loop after one read.
ReadAhead readAhead(ByteSource& source)
{
    ReadAhead ahead;
    char buffer[2];
    while (ahead.bytes.size() < 2) {
        const bool mayBeMark = ahead.bytes.empty() || ahead.bytes[0] == '\xFF' || ahead.bytes[0] == '\xFE';
        if (!mayBeMark)
            break;
        // Asking only for the missing bytes keeps within `buffer` and takes no more than two bytes
        // from the source.
        const ReadResult got = source.read(buffer, 2 - ahead.bytes.size());
        if (got.error != 0 || got.bytes == 0) {
            ahead.finished = true;
            ahead.error = got.error;
            break;
        }
        ahead.bytes.append(buffer, got.bytes);
    }
    return ahead;
}

// The byte order of UTF-16 by the input's byte order mark, little-endian
// (as Windows writes it) without one.
std::string utf16ByMark(std::string_view start) { return start.starts_with("\xFE\xFF") ? "UTF-16BE" : "UTF-16LE"; }

}  // namespace

// Until open() stacks anything on them, input_ and output_ are the caller's own streams, held by
// address, so both must outlive this object.
ConversionStreams::ConversionStreams(ByteSource& standardInput, ByteSink& standardOutput)
    : standardOutput_(standardOutput),
      input_(&standardInput),
      output_(&standardOutput)
{ }

// Closes only an input file opened by openInput; the caller's standard input never gets into
// inputDescriptor_.
ConversionStreams::~ConversionStreams()
{
    if (inputDescriptor_ >= 0)
        closeFile(inputDescriptor_);
}

// The order matters: chooseEncoding reads from the input_ that openInput set, and openOutput needs
// that input's descriptor and the encoder left pending. Coming last, it creates no output file
// when an earlier step fails.
std::optional<ConversionStreams::Failure> ConversionStreams::open(const ConvertOptions& options, bool readsInput)
{
    if (auto failure = openInput(options))
        return failure;
    if (auto failure = chooseEncoding(options, readsInput))
        return failure;
    return openOutput(options);
}

std::optional<ConversionStreams::Failure> ConversionStreams::openInput(const ConvertOptions& options)
{
    if (options.inputFile.empty())
        return std::nullopt;
    inputName_ = quotedName(options.inputFile);
    const OpenedFile file = openInputFile(std::string(options.inputFile));
    if (file.error != 0)
        return Failure{fillIn(translated("cannot read {1}: {2}"), {inputName_, systemErrorText(file.error)}),
                       exitReadOrWriteFailed};
    // Kept before anything else can fail, so that the destructor closes the file even if a later
    // step of open() gives up.
    inputDescriptor_ = file.descriptor;
    inputFile_ = std::make_unique<FileDescriptorSource>(file.descriptor);
    input_ = inputFile_.get();
    return std::nullopt;
}

std::optional<ConversionStreams::Failure> ConversionStreams::chooseEncoding(const ConvertOptions& options,
                                                                            bool readsInput)
{
    const std::string_view name = options.encoding;
    // UTF-8 needs no transcoder, and without a name or an input to read there is no mark to look
    // for; both streams stay as they are.
    if (namesUtf8(name) || (name.empty() && !readsInput))
        return std::nullopt;
    if (!readsInput) {
        // With no input to look at, the empty start holds no mark, so UTF-16 comes out as
        // UTF-16LE.
        encoding_ = namesUtf16(name) ? utf16ByMark({}) : std::string(name);
    } else if (name.empty() || namesUtf16(name)) {
        const ReadAhead ahead = readAhead(*input_);
        const bool marked = ahead.bytes == "\xFF\xFE" || ahead.bytes == "\xFE\xFF";
        const std::string start = ahead.bytes;
        // The bytes looked at, a mark included, are handed out again. A read that failed during
        // the look is not reported here but by the first read of the replaying source.
        replaying_ = std::make_unique<ReplayingSource>(*input_, ahead.bytes, ahead.finished, ahead.error);
        input_ = replaying_.get();
        // No name and no mark leaves the text as UTF-8, yet input_ must stay the replaying source,
        // since the first bytes are already gone from the one below.
        if (name.empty() && !marked)
            return std::nullopt;
        // FE FF gives UTF-16BE; FF FE, or a UTF-16 name without a mark, gives UTF-16LE.
        encoding_ = utf16ByMark(start);
    } else {
        encoding_ = name;
    }
    auto toUtf8 = TextTranscoder::open(encoding_, utf8Name);
    auto fromUtf8 = TextTranscoder::open(utf8Name, encoding_);
    // A converter of its own for the trial, so that the euro sign tried below leaves no trace in
    // the one that writes the output.
    auto euroProbe = TextTranscoder::open(utf8Name, encoding_);
    if (!toUtf8 || !fromUtf8 || !euroProbe)
        return Failure{fillIn(translated("unknown encoding {1} ({2})"), {quotedName(name), knownEncodingsHint()}),
                       exitUsageError};
    std::string probe;
    // An encoding that cannot hold the euro sign gets euroCode as the unit instead; the trial's
    // bytes in `probe` are not used.
    if (euroProbe->convert(euroSign, probe).stop != TextTranscoder::Stop::Done)
        euroUnit_ = euroCode;
    if (readsInput) {
        // Stacked on top of the replaying source or the file, so records are read as UTF-8
        // whatever lies below.
        decoder_ = std::make_unique<DecodingSource>(*input_, std::move(toUtf8));
        input_ = decoder_.get();
    }
    // Kept for openOutput, because the sink it has to write to is not chosen yet.
    pendingEncoder_ = std::move(fromUtf8);
    return std::nullopt;
}

std::optional<ConversionStreams::Failure> ConversionStreams::openOutput(const ConvertOptions& options)
{
    ByteSink* raw = &standardOutput_;
    if (!options.outputFile.empty()) {
        const std::string path(options.outputFile);
        outputName_ = quotedName(path);
        // Asked before create(), so a refused run starts no output file. A source without a
        // descriptor gives -1 and skips the comparison.
        if (input_->descriptor() >= 0 && isSameFile(input_->descriptor(), path))
            return Failure{
                fillIn(translated("--output names the input file {1}; write to another file"), {outputName_}),
                exitUsageError};
        outputFile_ = std::make_unique<OutputFile>();
        if (const int error = outputFile_->create(path))
            return Failure{fillIn(translated("cannot write {1}: {2}"), {outputName_, systemErrorText(error)}),
                           exitReadOrWriteFailed};
        raw = &outputFile_->sink();
    }
    output_ = raw;
    // The encoder goes over whichever sink was chosen, the file's or standard output, so callers
    // write UTF-8 to output_ in either case.
    if (pendingEncoder_) {
        encoder_ = std::make_unique<EncodingSink>(*raw, std::move(pendingEncoder_));
        output_ = encoder_.get();
    }
    return std::nullopt;
}

// Gives 0 or the error that kept the output from being completed. Without an output file `keep`
// changes nothing, as bytes already sent to standard output cannot be taken back.
int ConversionStreams::finishOutput(bool keep)
{
    // The encoder finishes first, since it may still have bytes for the file, which must be there
    // before commit().
    const int unfinished = encoder_ ? encoder_->finish() : 0;
    if (!outputFile_)
        return unfinished;
    // A file whose encoding did not finish is dropped even when `keep` is true; dropping it on
    // request alone still gives 0.
    if (!keep || unfinished != 0) {
        outputFile_->discard();
        return unfinished;
    }
    return outputFile_->commit();
}

}  // namespace brevina::cli
