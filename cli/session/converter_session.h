// SPDX-License-Identifier: MIT
// One run of brevina-convert over its amounts: the converted output, a
// problem record (problem_records.h) for each record not converted and one
// summary at the end, handed to the command line's messages and to a
// listener of the caller's, and what decides the exit status.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "amounts/amount_converter.h"
#include "amounts/currency_units.h"
#include "amounts/exact_decimal_sum.h"
#include "session/command_line.h"
#include "session/problem_messages.h"
#include "session/problem_records.h"
#include "session/translation.h"
#include "streams/byte_streams.h"
#include "streams/output_buffers.h"

namespace brevina::cli {

class ConverterSession {
public:
    // `euroUnit`: what follows an amount in euros (see AmountConverter).
    ConverterSession(ByteSink& out, ByteSink& err, const ConvertOptions& options, std::string_view euroUnit = euroSign);

    // Another listener that gets each problem and the summary, after the
    // messages; nullptr for none.
    void setListener(ProblemListener* listener) { listener_ = listener; }

    // How messages name the output ("standard output", or a file's name in
    // quotes).
    void setOutputName(std::string output) { outputName_ = std::move(output); }
    // Checks a record (a line, or a record of delimited text starting on
    // line `firstLine`) for bytes that are not UTF-8, before it is
    // converted: the first such line is reported and the status becomes at
    // least 1; later ones are not.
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

    // A wrong command line: the message and, after it, the usage; the
    // listener gets `problem`.
    void reportUsageError(std::string_view error, const UsageProblem& problem);
    // The listener gets a wrong command line that the messages word
    // otherwise.
    void reportUsageProblem(const UsageProblem& problem);
    // A problem that ends the run, and the exit status it gives.
    void reportFailure(std::string_view problem, int status);

    // Writes what waits for the output; false, with a message, when any
    // write failed.
    bool endOutput();
    int status() const { return status_; }
    // The summary is reported and the messages go out; gives the exit
    // status.
    int finish();

private:
    void writeConverted(const AmountResult& result);
    void appendCsvAmount(const AmountResult& result);
    // Counts the outcome; true when it is no problem (converted or empty).
    bool countedWithoutProblem(const AmountResult& result);
    // A problem counted: the record goes out, the status becomes at least 1.
    void reportResult(const AmountResult& result, Problem& problem);
    void report(const Problem& problem);
    Problem problemHere(std::size_t firstLine) const;
    void addToTotals(const AmountResult& result);
    RunTotals totals() const;

    OutputBuffer out_;
    MessageBuffer err_;
    ConvertOptions options_;
    AmountConverter converter_;
    std::string euroUnit_;
    std::string outputName_ = translated("standard output");
    std::string scratch_;  // an argument or a field's text, to be converted in place
    std::string field_;  // a converted amount as a field of delimited text
    std::string title_;  // the title of the amount's column in the header
    std::string message_;
    ProblemMessages messages_{err_};
    ProblemListener* listener_ = nullptr;
    RunSummary summary_;
    ExactDecimalSum sourceSum_;  // with --total
    ExactDecimalSum convertedSum_;
    std::size_t records_ = 0;  // records begun, the header included
    bool reportedNotUtf8_ = false;
    bool outputFailureReported_ = false;
    int status_ = 0;
};

}  // namespace brevina::cli
