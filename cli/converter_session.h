// SPDX-License-Identifier: MIT
// One run of brevina-convert over its amounts: the converted output, the
// messages and what decides the exit status.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "amount_converter.h"
#include "byte_streams.h"
#include "command_line.h"
#include "output_buffers.h"

namespace brevina::cli {

class ConverterSession {
public:
    ConverterSession(ByteSink& out, ByteSink& err, const ConvertOptions& options);

    void convertArgument(std::string_view argument, std::size_t number);
    // A line of standard input without its line end.
    void convertLine(std::span<char> line, std::size_t number);
    // A record of delimited text with its line end; `firstLine` is the number
    // of the line it starts on.
    void convertCsvRecord(std::span<char> record, std::size_t firstLine);
    void passHeader(std::string_view record);

    OutputBuffer& output() { return out_; }
    MessageBuffer& messages() { return err_; }
    // Writes out what waits in the buffers (before input is awaited, and at the end).
    void flush();
    // Output is lost: nothing more is worth converting.
    bool outputFailed() const { return out_.error() != 0; }

    // A wrong command line: the message and, after it, the usage.
    void reportUsageError(std::string_view error);

    // The exit status; with `readError` (an errno, or 0) the input was cut.
    int finish(int readError);

private:
    void writeConverted(const AmountResult& result);
    void appendCsvAmount(const AmountResult& result);
    void reportAt(std::string_view place, std::size_t number, std::size_t column, std::string_view problem,
                  std::string_view quoted);
    void reportResult(const AmountResult& result, std::string_view place, std::size_t number, std::string_view line);
    void reportCsvResult(const AmountResult& result, std::string_view content, std::size_t offset,
                         std::size_t firstLine);

    OutputBuffer out_;
    MessageBuffer err_;
    ConvertOptions options_;
    AmountConverter converter_;
    std::string scratch_;  // an argument or a field's text, to be converted in place
    std::string field_;  // a converted amount as a field of delimited text
    std::string message_;
    int status_ = 0;
};

}  // namespace brevina::cli
