// SPDX-License-Identifier: MIT
#include "converter_session.h"

#include <algorithm>

#include "converter_program.h"
#include "csv_record.h"
#include "message_text.h"

namespace brevina::cli {

namespace {

// Converts amounts one at a time into buffered output and reports those that fail, whether they
// are arguments, plain lines or fields of delimited records. Each convert method gives the
// converter a span it may change, writes the result or leaves its place empty, and then has the
// outcome reported. Problems with amounts meet in reportAt, which also raises the exit status to
// 1. finish() must come last, since it writes out both buffers and settles the status.
constexpr std::string_view programName = "brevina-convert";
constexpr std::string_view notAnAmount = "not an amount";
constexpr std::string_view beyondRange = "beyond the number range";

// The title of the new column of delimited text: the unit of its amounts.
std::string_view newColumnTitle(SourceCurrency from) { return from == SourceCurrency::Crowns ? "\u20AC" : "Sk"; }

// The length of a record without its line end, "\n" or "\r\n".
std::size_t contentLength(std::string_view record)
{
    // The two-byte end is tested first, or its "\r" would be left in the content. A "\r" with no
    // "\n" after it counts as content.
    if (record.ends_with("\r\n"))
        return record.size() - 2;
    if (record.ends_with('\n'))
        return record.size() - 1;
    return record.size();
}

}  // namespace

ConverterSession::ConverterSession(ByteSink& out, ByteSink& err, const ConvertOptions& options)
    : out_(out),
      err_(err),
      options_(options),
      converter_(options)
{ }

void ConverterSession::convertArgument(std::string_view argument, std::size_t number)
{
    // The converter works in place and needs writable characters. The copy leaves `argument` as it
    // was given for the message.
    scratch_.assign(argument);
    const AmountResult result = converter_.convert(scratch_);
    writeConverted(result);
    reportResult(result, "argument", number, argument);
}

void ConverterSession::convertLine(std::span<char> line, std::size_t number)
{
    // An empty line gives an empty line and no message, which keeps output lines in step with
    // input lines.
    if (line.empty()) {
        out_.append('\n');
        return;
    }
    // Not changed by the conversion unless it is an amount, and only one
    // that is not is reported with its column.
    const std::string_view original(line.data(), line.size());
    const AmountResult result = converter_.convert(line);
    writeConverted(result);
    reportResult(result, "line", number, original);
}

void ConverterSession::convertCsvRecord(std::span<char> record, std::size_t firstLine)
{
    const std::string_view bytes(record.data(), record.size());
    const std::string_view content = bytes.substr(0, contentLength(bytes));
    const CsvField field = content.empty() ? CsvField{} : findCsvField(content, options_.column, options_.delimiter);
    // A record without the column goes out unchanged, with no delimiter added. It is reported
    // unless it is empty.
    if (!field.found) {
        out_.append(bytes);
        if (!content.empty())
            reportAt("line", firstLine, 0, "no column " + std::to_string(options_.column), content);
        return;
    }
    // The record up to the end of the field goes out first: an unquoted
    // field is then converted where it lies, without a copy.
    out_.append(bytes.substr(0, field.end));
    std::span<char> amount = record.subspan(field.begin, field.end - field.begin);
    if (field.quoted) {
        scratch_.clear();
        // The amount may hold doubled quotes, so its text is built in scratch_ and the field in
        // the record stays untouched.
        appendCsvFieldText(scratch_, content.substr(field.begin, field.end - field.begin), true);
        amount = scratch_;
    }
    const AmountResult result = converter_.convert(amount);
    out_.append(options_.delimiter);
    appendCsvAmount(result);
    // The rest starts at the delimiter or line end after the field, so the record keeps its own
    // ending. For column 1, "5;x" becomes "5", ";", the result and ";x".
    out_.append(bytes.substr(field.end));
    reportCsvResult(result, content, field.begin + (field.quoted ? 1 : 0) + result.stop, firstLine);
}

void ConverterSession::passHeader(std::string_view record)
{
    const std::string_view content = record.substr(0, contentLength(record));
    const CsvField field = findCsvField(content, options_.column, options_.delimiter);
    // When the titles have no such column, the new title goes at the end of the line, before its
    // line end.
    const std::size_t titleAt = field.found ? field.end : content.size();
    field_.clear();
    appendAsCsvField(field_, newColumnTitle(options_.from), options_.delimiter);
    out_.append(record.substr(0, titleAt));
    out_.append(options_.delimiter);
    out_.append(field_);
    out_.append(record.substr(titleAt));
}

void ConverterSession::writeConverted(const AmountResult& result)
{
    if (result.outcome == AmountResult::Outcome::Converted)
        out_.append(result.text);
    // Written for a failed amount too, so that each amount has its own output line.
    out_.append('\n');
}

void ConverterSession::appendCsvAmount(const AmountResult& result)
{
    // A failed amount leaves the new field empty. Its delimiter is already out, so the later
    // columns still line up.
    if (result.outcome != AmountResult::Outcome::Converted)
        return;
    // The result itself can hold the delimiter: with "," as delimiter, a result such as "0,03"
    // must be quoted or it would read as two fields.
    if (!needsCsvQuotes(result.text, options_.delimiter)) {
        out_.append(result.text);
        return;
    }
    field_.clear();
    appendAsCsvField(field_, result.text, options_.delimiter);
    out_.append(field_);
}

void ConverterSession::reportResult(const AmountResult& result, std::string_view place, std::size_t number,
                                    std::string_view line)
{
    if (result.outcome == AmountResult::Outcome::NotAnAmount)
        reportAt(place, number, columnOf(line, result.stop), notAnAmount, converter_.quotedText());
    else if (result.outcome == AmountResult::Outcome::BeyondRange)
        reportAt(place, number, 0, beyondRange, converter_.quotedText());
}

// A record of delimited text may span lines: the message names the line and
// column where the field stops being an amount.
void ConverterSession::reportCsvResult(const AmountResult& result, std::string_view content, std::size_t offset,
                                       std::size_t firstLine)
{
    // Only a text that is not an amount has a place where it stops being one. Other outcomes are
    // reported, if at all, with the line the record starts on.
    if (result.outcome != AmountResult::Outcome::NotAnAmount) {
        reportResult(result, "line", firstLine, content);
        return;
    }
    const std::string_view before = content.substr(0, offset);
    const std::size_t lineFeeds = static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lastLineFeed = before.rfind('\n');
    const std::size_t lineStart = lastLineFeed == std::string_view::npos ? 0 : lastLineFeed + 1;
    const std::size_t column = columnOf(content.substr(lineStart), offset - lineStart);
    reportAt("line", firstLine + lineFeeds, column, notAnAmount, converter_.quotedText());
}

// Example: brevina-convert: line 4, column 2: not an amount: "1e3"
void ConverterSession::reportAt(std::string_view place, std::size_t number, std::size_t column,
                                std::string_view problem, std::string_view quoted)
{
    // max keeps a higher status already set.
    status_ = std::max(status_, exitSomeNotConverted);
    message_.clear();
    message_.append(programName).append(": ").append(place).append(" ").append(std::to_string(number));
    if (column != 0)
        message_.append(", column ").append(std::to_string(column));
    message_.append(": ").append(problem).append(": ");
    appendQuoted(message_, quoted);
    message_ += '\n';
    err_.add(message_);
}

void ConverterSession::reportUsageError(std::string_view error)
{
    status_ = exitUsageError;
    message_.clear();
    message_.append(programName).append(": ").append(error).append("\n").append(usageText());
    message_.append("Try '").append(programName).append(" --help' for more.\n");
    err_.add(message_);
}

void ConverterSession::flush()
{
    out_.flush();
    err_.flush();
}

int ConverterSession::finish(int readError)
{
    int status = status_;
    // Output is flushed before the messages, because its failure adds a message that the flush of
    // err_ below still has to write.
    if (!out_.flush()) {
        err_.add(std::string(programName) + ": cannot write standard output: " + systemErrorText(out_.error()) + "\n");
        status = exitReadOrWriteFailed;
    }
    if (readError != 0) {
        err_.add(std::string(programName) + ": cannot read standard input: " + systemErrorText(readError) + "\n");
        status = exitReadOrWriteFailed;
    }
    // Lost messages count as a failed write too, even if all amounts were converted.
    if (!err_.flush())
        status = exitReadOrWriteFailed;
    return status;
}

}  // namespace brevina::cli
