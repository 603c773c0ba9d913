// SPDX-License-Identifier: MIT
#include "session/converter_session.h"

#include <algorithm>
#include <utility>

#include "amounts/currency_units.h"
#include "encodings/utf8_text.h"
#include "records/csv_record.h"
#include "records/line_ends.h"
#include "session/exit_status.h"
#include "session/message_text.h"
#include "streams/file_streams.h"

namespace brevina::cli {

namespace {

constexpr std::string_view programName = "brevina-convert";
constexpr std::string_view notAnAmount = "not an amount";
constexpr std::string_view beyondRange = "beyond the number range";
constexpr std::string_view ambiguous = "ambiguous amount";
constexpr std::string_view ambiguousAdvice =
    "; give --decimal-mark , if its \".\" groups thousands, or --decimal-mark . if it is decimal";
constexpr std::string_view notUtf8 = "not UTF-8";
constexpr std::string_view notUtf8Advice =
    "; if the file is in Windows-1250, as spreadsheets on Windows write it, give --encoding windows-1250";

}  // namespace

ConverterSession::ConverterSession(ByteSink& out, ByteSink& err, const ConvertOptions& options,
                                   std::string_view euroUnit)
    : out_(out),
      err_(err),
      options_(options),
      converter_(options, euroUnit),
      euroUnit_(euroUnit)
{
    if (options.column != 0)
        unitsCounted_ = "records";
}

// An argument is given on purpose: an empty one is a mistake, not a gap in a list.
void ConverterSession::convertArgument(std::string_view argument, std::size_t number)
{
    unitsCounted_ = "arguments";
    ++count_;
    scratch_.assign(argument);
    AmountResult result = converter_.convert(scratch_);
    if (result.outcome == AmountResult::Outcome::Empty)
        result.outcome = AmountResult::Outcome::NotAnAmount;
    writeConverted(result);
    out_.append('\n');
    reportResult(result, "argument", number, argument);
    // The hint goes with the argument's own message: "brevina-convert *.csv"
    // gets at most as many as the limit lets through.
    const bool messageShown = lineMessages_ <= messageLimit;
    if (result.outcome == AmountResult::Outcome::NotAnAmount && messageShown && isExistingFile(std::string(argument))) {
        message_.clear();
        message_.append(programName).append(": ");
        appendQuoted(message_, argument);
        message_.append(" is a file; to convert the file, use --input FILE\n");
        addMessage(message_);
    }
}

void ConverterSession::convertLine(std::span<char> line, std::size_t number)
{
    ++count_;
    const std::string_view bytes(line.data(), line.size());
    // Not changed by the conversion unless it is an amount, and only one
    // that is not is reported with its column.
    const std::string_view original = withoutTrailingLineEnd(bytes);
    const std::size_t contentLength = original.size();
    const AmountResult result = converter_.convert(line.first(contentLength));
    writeConverted(result);
    out_.append(bytes.substr(contentLength));
    if (result.outcome != AmountResult::Outcome::Converted)
        reportResult(result, "line", number, original);
}

void ConverterSession::convertCsvRecord(std::span<char> record, std::size_t firstLine)
{
    ++count_;
    const std::string_view bytes(record.data(), record.size());
    const std::string_view content = withoutTrailingLineEnd(bytes);
    const CsvField field = content.empty() ? CsvField{} : findCsvField(content, options_.column, options_.delimiter);
    if (!field.found) {
        out_.append(bytes);
        if (!content.empty()) {
            ++notConverted_;
            reportAt("line", firstLine, 0, "no column " + std::to_string(options_.column), content);
        }
        return;
    }
    // The record up to the end of the field goes out first: an unquoted
    // field is then converted where it lies, without a copy.
    out_.append(bytes.substr(0, field.end));
    std::span<char> amount = record.subspan(field.begin, field.end - field.begin);
    if (field.quoted) {
        scratch_.clear();
        appendCsvFieldText(scratch_, content.substr(field.begin, field.end - field.begin), true);
        amount = scratch_;
    }
    const AmountResult result = converter_.convert(amount);
    out_.append(options_.delimiter);
    appendCsvAmount(result);
    out_.append(bytes.substr(field.end));
    reportCsvResult(result, content, field.begin + (field.quoted ? 1 : 0) + result.stop, firstLine);
}

void ConverterSession::passHeader(std::string_view record)
{
    const std::string_view content = withoutTrailingLineEnd(record);
    const CsvField field = findCsvField(content, options_.column, options_.delimiter);
    const std::size_t titleAt = field.found ? field.end : content.size();
    field_.clear();
    appendAsCsvField(field_,
                     options_.direction == ConversionDirection::CrownsToEuros ? std::string_view(euroUnit_) : crownUnit,
                     options_.delimiter);
    out_.append(record.substr(0, titleAt));
    out_.append(options_.delimiter);
    out_.append(field_);
    out_.append(record.substr(titleAt));
}

void ConverterSession::writeConverted(const AmountResult& result)
{
    if (result.outcome == AmountResult::Outcome::Converted)
        out_.append(result.text);
}

void ConverterSession::appendCsvAmount(const AmountResult& result)
{
    if (result.outcome != AmountResult::Outcome::Converted)
        return;
    if (!needsCsvQuotes(result.text, options_.delimiter)) {
        out_.append(result.text);
        return;
    }
    field_.clear();
    appendAsCsvField(field_, result.text, options_.delimiter);
    out_.append(field_);
}

// Only the first line that is not UTF-8 is reported: a file in another
// encoding would give a message on nearly every line.
void ConverterSession::checkUtf8(std::string_view bytes, std::size_t firstLine)
{
    if (reportedNotUtf8_)
        return;
    const std::size_t invalid = firstInvalidUtf8(bytes);
    if (invalid == std::string_view::npos)
        return;
    reportedNotUtf8_ = true;
    status_ = std::max(status_, exitSomeNotConverted);
    const LinePosition position = linePositionOf(bytes, invalid);
    const std::string_view line = bytes.substr(position.lineStart);
    message_.clear();
    message_.append(programName).append(": line ").append(std::to_string(firstLine + position.lineEnds));
    message_.append(", column ");
    message_.append(std::to_string(columnOf(line, invalid - position.lineStart))).append(": ").append(notUtf8);
    message_.append(notUtf8Advice).append("\n");
    addMessage(message_);
}

void ConverterSession::reportResult(const AmountResult& result, std::string_view place, std::size_t number,
                                    std::string_view line)
{
    switch (result.outcome) {
    case AmountResult::Outcome::Converted:
    case AmountResult::Outcome::Empty: return;
    case AmountResult::Outcome::NotAnAmount:
        reportAt(place, number, columnOf(line, result.stop), notAnAmount, converter_.quotedText());
        break;
    case AmountResult::Outcome::Ambiguous:
        reportAt(place, number, 0, ambiguous, converter_.quotedText(), ambiguousAdvice);
        break;
    case AmountResult::Outcome::BeyondRange: reportAt(place, number, 0, beyondRange, converter_.quotedText()); break;
    }
    ++notConverted_;
}

// A record of delimited text may span lines: the message names the line and
// column where the field stops being an amount.
void ConverterSession::reportCsvResult(const AmountResult& result, std::string_view content, std::size_t offset,
                                       std::size_t firstLine)
{
    if (result.outcome == AmountResult::Outcome::Converted || result.outcome == AmountResult::Outcome::Empty)
        return;
    if (result.outcome != AmountResult::Outcome::NotAnAmount) {
        const LinePosition fieldStart = linePositionOf(content, offset);
        reportResult(result, "line", firstLine + fieldStart.lineEnds, content);
        return;
    }
    const LinePosition position = linePositionOf(content, offset);
    const std::size_t column = columnOf(content.substr(position.lineStart), offset - position.lineStart);
    reportAt("line", firstLine + position.lineEnds, column, notAnAmount, converter_.quotedText());
    ++notConverted_;
}

// Example: brevina-convert: line 4, column 2: not an amount: "1e3"
void ConverterSession::reportAt(std::string_view place, std::size_t number, std::size_t column,
                                std::string_view problem, std::string_view quoted, std::string_view advice)
{
    status_ = std::max(status_, exitSomeNotConverted);
    if (++lineMessages_ > messageLimit) {
        if (lineMessages_ == messageLimit + 1)
            addMessage(std::string(programName) + ": more " + std::string(unitsCounted_) +
                       " were not converted; their messages are left out\n");
        return;
    }
    message_.clear();
    message_.append(programName).append(": ").append(place).append(" ").append(std::to_string(number));
    if (column != 0)
        message_.append(", column ").append(std::to_string(column));
    message_.append(": ").append(problem).append(": ");
    appendQuoted(message_, quoted);
    message_.append(advice).append("\n");
    addMessage(message_);
}

void ConverterSession::addMessage(std::string_view text) { err_.add(text); }

void ConverterSession::reportUsageError(std::string_view error)
{
    status_ = exitUsageError;
    message_.clear();
    message_.append(programName).append(": ").append(error).append("\n").append(usageText());
    message_.append("Try '").append(programName).append(" --help' for more.\n");
    addMessage(message_);
}

void ConverterSession::reportFailure(std::string_view problem, int status)
{
    status_ = std::max(status_, status);
    addMessage(std::string(programName) + ": " + std::string(problem) + "\n");
}

void ConverterSession::flush()
{
    out_.flush();
    err_.flush();
}

bool ConverterSession::endOutput()
{
    if (out_.flush())
        return true;
    if (std::exchange(outputFailureReported_, true))
        return false;
    reportFailure("cannot write " + outputName_ + ": " + systemErrorText(out_.error()), exitReadOrWriteFailed);
    return false;
}

int ConverterSession::finish()
{
    endOutput();
    if (notConverted_ > 0) {
        message_.clear();
        message_.append(programName).append(": ").append(std::to_string(notConverted_)).append(" of ");
        message_.append(std::to_string(count_)).append(" ").append(unitsCounted_);
        message_.append(notConverted_ == 1 ? " was" : " were").append(" not converted\n");
        addMessage(message_);
    }
    if (!err_.flush())
        status_ = exitReadOrWriteFailed;
    return status_;
}

}  // namespace brevina::cli
