// SPDX-License-Identifier: MIT
#include "session/converter_session.h"

#include <algorithm>
#include <string>
#include <utility>

#include "amount_text/conversion.h"
#include "amounts/currency_units.h"
#include "encodings/utf8_text.h"
#include "records/csv_record.h"
#include "records/line_ends.h"
#include "session/exit_status.h"
#include "session/message_text.h"
#include "streams/file_streams.h"

namespace brevina::cli {

namespace {

// Turns each record into output, counts and, where it fails, a problem. The methods for arguments,
// lines and delimited records share one pattern: convert the text, write the result, count the
// outcome, and only for a real problem work out its place and report it. Counts gather in one
// summary, and the status only rises as problems and failures come in. Messages and the listener
// get the same problem records, the messages first. The caller checks a record's encoding before
// converting it and calls finish last, since that adds the totals, reports the summary and flushes
// what is left.
constexpr std::string_view programName = "brevina-convert";

// The remedies: the options that would convert what was not.
constexpr Remedy decimalMarkRemedy{"--decimal-mark", ","};
constexpr Remedy encodingRemedy{"--encoding", "windows-1250"};

// Converted and Empty do not get this far, because the callers return for them once they are
// counted; they are listed to keep the switch complete.
ProblemKind problemKindOf(AmountResult::Outcome outcome)
{
    switch (outcome) {
    case AmountResult::Outcome::Ambiguous: return ProblemKind::Ambiguous;
    case AmountResult::Outcome::BeyondRange: return ProblemKind::BeyondRange;
    case AmountResult::Outcome::Converted:
    case AmountResult::Outcome::Empty:
    case AmountResult::Outcome::NotAnAmount: break;
    }
    return ProblemKind::NotAnAmount;
}

// The line of `text` that starts at `position`, without its line end.
std::string_view lineAround(std::string_view text, const LinePosition& position)
{
    // Each find gives npos when its character is absent, so the smaller of the two is the nearest
    // line end, or the whole rest of the text when there is none.
    const std::string_view line = text.substr(position.lineStart);
    return line.substr(0, std::min(line.find('\n'), line.find('\r')));
}

}  // namespace

ConverterSession::ConverterSession(ByteSink& out, ByteSink& err, const ConvertOptions& options,
                                   std::string_view euroUnit)
    : out_(out),
      err_(err),
      options_(options),
      converter_(options, euroUnit),
      euroUnit_(euroUnit)
{
    // Arguments are not known of here; convertArgument changes the source when the first one
    // arrives.
    summary_.source = options.column != 0 ? RecordSource::Records : RecordSource::Lines;
    summary_.direction = options.direction;
    // The converted sum has the precision's decimals even before an amount.
    convertedSum_.add("0." + std::string(static_cast<std::size_t>(decimalsOf(options.decimals)), '0'));
}

// Fills in what is common to the problems of a record. The line starts out as the record's first
// line, and callers move it on when the fault lies further down; arguments pass 0, having no line.
Problem ConverterSession::problemHere(std::size_t firstLine) const
{
    Problem problem;
    problem.source = summary_.source;
    problem.record = records_;
    problem.firstLine = firstLine;
    problem.line = firstLine;
    return problem;
}

// An argument is given on purpose: an empty one is a mistake, not a gap in a list.
void ConverterSession::convertArgument(std::string_view argument, std::size_t number)
{
    summary_.source = RecordSource::Arguments;
    records_ = number;
    // The conversion works in place and an argument is read-only text, so it gets a copy.
    scratch_.assign(argument);
    AmountResult result = converter_.convert(scratch_);
    if (result.outcome == AmountResult::Outcome::Empty)
        result.outcome = AmountResult::Outcome::NotAnAmount;
    writeConverted(result);
    out_.append('\n');
    if (countedWithoutProblem(result))
        return;
    Problem problem = problemHere(0);
    if (result.outcome == AmountResult::Outcome::NotAnAmount) {
        // Measured on the argument itself, not on the copy that was handed to the converter. A
        // stop at offset 2 in "12x" gives column 3.
        problem.column = columnOf(argument, result.stop);
        // "brevina-convert *.csv" is a common slip.
        if (isExistingFile(std::string(argument)))
            problem.remedy = {"--input", argument};
    }
    reportResult(result, problem);
}

void ConverterSession::convertLine(std::span<char> line, std::size_t number)
{
    records_ = number;
    const std::string_view bytes(line.data(), line.size());
    // Not changed by the conversion unless it is an amount, and only one
    // that is not is reported with its column.
    const std::string_view original = withoutTrailingLineEnd(bytes);
    const std::size_t contentLength = original.size();
    const AmountResult result = converter_.convert(line.first(contentLength));
    writeConverted(result);
    // The line end goes out whatever the outcome, so an empty or refused line leaves an empty line
    // and the output keeps the input's numbering.
    out_.append(bytes.substr(contentLength));
    if (countedWithoutProblem(result))
        return;
    Problem problem = problemHere(number);
    if (result.outcome == AmountResult::Outcome::NotAnAmount)
        problem.column = columnOf(original, result.stop);
    reportResult(result, problem);
}

void ConverterSession::convertCsvRecord(std::span<char> record, std::size_t firstLine)
{
    // Counted here and in passHeader rather than given by the caller, so that record numbers
    // include the header.
    ++records_;
    const std::string_view bytes(record.data(), record.size());
    const std::string_view content = withoutTrailingLineEnd(bytes);
    const CsvField field = content.empty() ? CsvField{} : findCsvField(content, options_.column, options_.delimiter);
    if (!field.found) {
        // A record without the field is passed on unchanged, with no extra field. The counts are
        // kept by hand in this branch because it returns before countedWithoutProblem is reached.
        out_.append(bytes);
        ++summary_.read;
        // A blank record is a gap, not a fault: it is counted as empty and leaves the status
        // alone.
        if (content.empty()) {
            ++summary_.empty;
            return;
        }
        Problem problem = problemHere(firstLine);
        problem.field = options_.column;
        problem.title = title_;
        problem.kind = ProblemKind::MissingField;
        problem.text = content;
        ++summary_.notConverted[static_cast<std::size_t>(problem.kind)];
        report(problem);
        return;
    }
    // The record up to the end of the field goes out first: an unquoted
    // field is then converted where it lies, without a copy.
    out_.append(bytes.substr(0, field.end));
    std::span<char> amount = record.subspan(field.begin, field.end - field.begin);
    // A quoted field has to be freed of its quoting before it can be read as an amount, and that
    // needs a buffer of its own; the record keeps its original bytes.
    if (field.quoted) {
        scratch_.clear();
        appendCsvFieldText(scratch_, content.substr(field.begin, field.end - field.begin), true);
        amount = scratch_;
    }
    const AmountResult result = converter_.convert(amount);
    // The delimiter is written even when no amount follows, so that later columns stay aligned.
    // For "a;100;b" and column 2 the field ends at offset 5: "a;100" is already out, then come
    // ";", the converted amount and ";b" with the line end.
    out_.append(options_.delimiter);
    appendCsvAmount(result);
    out_.append(bytes.substr(field.end));
    if (countedWithoutProblem(result))
        return;
    Problem problem = problemHere(firstLine);
    problem.field = options_.column;
    problem.title = title_;
    // A record may span lines: the problem lies on the line where the field
    // stops being an amount.
    const std::size_t offset = field.begin + (field.quoted ? 1 : 0) + result.stop;
    const LinePosition position = linePositionOf(content, offset);
    problem.line = firstLine + position.lineEnds;
    // The column counts from the start of the line the fault is on, not from the start of the
    // record.
    if (result.outcome == AmountResult::Outcome::NotAnAmount)
        problem.column = columnOf(content.substr(position.lineStart), offset - position.lineStart);
    reportResult(result, problem);
}

void ConverterSession::passHeader(std::string_view record)
{
    ++records_;
    const std::string_view content = withoutTrailingLineEnd(record);
    const CsvField field = findCsvField(content, options_.column, options_.delimiter);
    // The new title goes right after the amount's own, in the place where convertCsvRecord puts
    // the converted amounts; without such a field it goes at the end of the record. In
    // "id;price;note" with column 2 that is offset 8, before ";note".
    const std::size_t titleAt = field.found ? field.end : content.size();
    title_.clear();
    // Kept without its quoting, for the problems of later records to name the column.
    if (field.found)
        appendCsvFieldText(title_, content.substr(field.begin, field.end - field.begin), field.quoted);
    field_.clear();
    // The new column is titled with the unit converted to, quoted if the delimiter requires it.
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
    // An amount with a decimal comma would read back as two fields when the delimiter is a comma
    // too, so it is quoted then.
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
    const LinePosition position = linePositionOf(bytes, invalid);
    // The fault is shown with its own line only, and the column is counted within it, since a
    // delimited record may hold several lines.
    const std::string_view line = lineAround(bytes, position);
    Problem problem = problemHere(firstLine);
    problem.kind = ProblemKind::NotUtf8;
    problem.record = records_ + 1;  // the record about to be converted
    problem.line = firstLine + position.lineEnds;
    problem.column = columnOf(line, invalid - position.lineStart);
    problem.text = line;
    problem.remedy = encodingRemedy;
    // Reported without adding to the counts of records not converted: this record is still to be
    // converted and will be counted by its own outcome.
    report(problem);
}

// Must run exactly once for a record that was handed to the converter, as it is what counts it as
// read and, with --total, adds it to the sums.
bool ConverterSession::countedWithoutProblem(const AmountResult& result)
{
    ++summary_.read;
    if (result.outcome == AmountResult::Outcome::Converted) {
        ++summary_.converted;
        if (options_.total)
            addToTotals(result);
        return true;
    }
    if (result.outcome == AmountResult::Outcome::Empty) {
        ++summary_.empty;
        return true;
    }
    return false;
}

// Expects an outcome that countedWithoutProblem refused. The kind is set before the count because
// it is the index into the counters.
void ConverterSession::reportResult(const AmountResult& result, Problem& problem)
{
    if (result.outcome == AmountResult::Outcome::Ambiguous)
        problem.remedy = decimalMarkRemedy;
    problem.kind = problemKindOf(result.outcome);
    problem.text = converter_.quotedText();
    ++summary_.notConverted[static_cast<std::size_t>(problem.kind)];
    report(problem);
}

void ConverterSession::report(const Problem& problem)
{
    // A later, milder problem must not lower a status that a failure has already raised.
    status_ = std::max(status_, exitSomeNotConverted);
    messages_.problem(problem);
    if (listener_ != nullptr)
        listener_->problem(problem);
}

void ConverterSession::reportUsageError(std::string_view error, const UsageProblem& problem)
{
    status_ = exitUsageError;
    message_.clear();
    message_.append(programName).append(": ").append(error).append("\n").append(usageText());
    message_.append(translated("Try 'brevina-convert --help' for more.\n"));
    err_.add(message_);
    reportUsageProblem(problem);
}

// Prints nothing and leaves the status as it is; the caller has seen to both.
void ConverterSession::reportUsageProblem(const UsageProblem& problem)
{
    if (listener_ != nullptr)
        listener_->usageProblem(problem);
}

// Only raises the status: a failure of status 2 after one of status 3 leaves 3. The message waits
// in the buffer until the next flush.
void ConverterSession::reportFailure(std::string_view problem, int status)
{
    status_ = std::max(status_, status);
    err_.add(std::string(programName) + ": " + std::string(problem) + "\n");
}

void ConverterSession::flush()
{
    // The result is not needed here: a failed write stays on record in the buffer, where
    // outputFailed finds it and ends the caller's loop.
    out_.flush();
    err_.flush();
}

bool ConverterSession::endOutput()
{
    if (out_.flush())
        return true;
    // A run that converts comes here twice, from finishRun and again from finish; the flag keeps
    // the message to one.
    if (std::exchange(outputFailureReported_, true))
        return false;
    reportFailure(fillIn(translated("cannot write {1}: {2}"), {outputName_, systemErrorText(out_.error())}),
                  exitReadOrWriteFailed);
    return false;
}

void ConverterSession::addToTotals(const AmountResult& result)
{
    sourceSum_.add(result.pointForm);
    convertedSum_.add(result.number);
}

// The sum is converted once, by the core's one conversion, as an amount of
// its own would be.
RunTotals ConverterSession::totals() const
{
    RunTotals totals;
    totals.amounts = summary_.converted;
    totals.sourceSum = sourceSum_.text();
    totals.convertedSum = convertedSum_.text();
    const ConvertedAmount once =
        convertAmountText(sourceSum_.pointForm(), options_.direction, options_.decimals, ",", "");
    // When the sum itself cannot be converted, the single conversion and the difference are left
    // unset, while both sums are still given.
    if (once.status == ConversionStatus::Converted) {
        totals.convertedOnce = once.text;
        ExactDecimalSum difference;
        difference.add(once.text);
        // The sum converted once, less the sum of the converted amounts: 10.01 against 10.00 gives
        // 0.01, and the result is negative when rounding each amount added up to more.
        difference.subtract(totals.convertedSum);
        totals.difference = difference.text();
    }
    return totals;
}

int ConverterSession::finish()
{
    // Comes before the totals, because a write that fails here raises the status and so leaves
    // them out.
    endOutput();
    if (options_.total || options_.verbose)
        summary_.rule = ConversionRule{options_.direction, options_.decimals};
    // A run cut short has no totals worth stating.
    if (options_.total && status_ < exitUsageError)
        summary_.totals = totals();
    messages_.summary(summary_);
    if (listener_ != nullptr)
        listener_->summary(summary_);
    // The messages go out last, after the summary has been added to them. If they cannot be
    // written the status is 3, the highest there is, so it can be assigned outright.
    if (!err_.flush())
        status_ = exitReadOrWriteFailed;
    return status_;
}

}  // namespace brevina::cli
