// SPDX-License-Identifier: MIT
// One run of brevina-convert over its amounts: the converted output, the
// messages and what decides the exit status.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "amounts/amount_converter.h"
#include "amounts/currency_units.h"
#include "session/command_line.h"
#include "streams/byte_streams.h"
#include "streams/output_buffers.h"

namespace brevina::cli {

class ConverterSession {
public:
    // `euroUnit`: what follows an amount in euros (see AmountConverter).
    ConverterSession(ByteSink& out, ByteSink& err, const ConvertOptions& options, std::string_view euroUnit = euroSign);

    // How messages name the output ("standard output", or a file's name in
    // quotes).
    void setOutputName(std::string output) { outputName_ = std::move(output); }
    // Checks a record (a line, or a record of delimited text starting on
    // line `firstLine`) for bytes that are not UTF-8: the first such line
    // gets a message and the status becomes at least 1; later ones none.
    void checkUtf8(std::string_view record, std::size_t firstLine);

    void convertArgument(std::string_view argument, std::size_t number);
    // A line of the input with its line end, which the output line keeps.
    void convertLine(std::span<char> line, std::size_t number);
    // A record of delimited text with its line end; `firstLine` is the number
    // of the line it starts on.
    void convertCsvRecord(std::span<char> record, std::size_t firstLine);
    void passHeader(std::string_view record);

    OutputBuffer& output() { return out_; }
    // Writes out what waits in the buffers (before input is awaited, and at the end).
    void flush();
    // Output is lost: nothing more is worth converting.
    bool outputFailed() const { return out_.error() != 0; }

    // A wrong command line: the message and, after it, the usage.
    void reportUsageError(std::string_view error);
    // A problem that ends the run, and the exit status it gives.
    void reportFailure(std::string_view problem, int status);

    // Writes what waits for the output; false, with a message, when any
    // write failed.
    bool endOutput();
    int status() const { return status_; }
    // The last message (how many lines were not converted) and the rest of
    // the messages go out; gives the exit status.
    int finish();

    // Messages about single lines beyond this many are left out.
    static constexpr std::size_t messageLimit = 100;

private:
    void writeConverted(const AmountResult& result);
    void appendCsvAmount(const AmountResult& result);
    void reportAt(std::string_view place, std::size_t number, std::size_t column, std::string_view problem,
                  std::string_view quoted, std::string_view advice = {});
    void reportResult(const AmountResult& result, std::string_view place, std::size_t number, std::string_view line);
    void reportCsvResult(const AmountResult& result, std::string_view content, std::size_t offset,
                         std::size_t firstLine);
    void addMessage(std::string_view text);

    OutputBuffer out_;
    MessageBuffer err_;
    ConvertOptions options_;
    AmountConverter converter_;
    std::string euroUnit_;
    std::string outputName_ = "standard output";
    std::string scratch_;  // an argument or a field's text, to be converted in place
    std::string field_;  // a converted amount as a field of delimited text
    std::string message_;
    std::string_view unitsCounted_ = "lines";  // what the last message counts
    std::size_t count_ = 0;  // lines, records or arguments converted or not
    std::size_t notConverted_ = 0;
    std::size_t lineMessages_ = 0;
    bool reportedNotUtf8_ = false;
    bool outputFailureReported_ = false;
    int status_ = 0;
};

}  // namespace brevina::cli
