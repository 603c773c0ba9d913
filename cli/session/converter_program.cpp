// SPDX-License-Identifier: MIT
#include "session/converter_program.h"

#include <cerrno>
#include <string>
#include <string_view>

#include "brevina_version.h"
#include "encodings/utf8_text.h"
#include "records/csv_record.h"
#include "records/line_ends.h"
#include "records/record_reader.h"
#include "session/command_line.h"
#include "session/converter_session.h"
#include "session/message_text.h"
#include "session/translation.h"
#include "streams/conversion_streams.h"

namespace brevina::cli {

namespace {

// Takes a run from its arguments to its exit status. Help, the version and a usage error need only
// a session over the caller's streams; a conversion opens its own streams first, because the
// session writes to the output they give. Records then go one at a time, from the arguments or
// from a reader, into the session, which writes, counts and reports them until the input ends or
// the output is lost. Failures raise the session's status, and the end of the run reads it to
// decide whether the output file is kept, so the output is finished before the final status is
// given.
void convertArguments(ConverterSession& session, const CommandLine& commandLine)
{
    std::size_t number = 0;
    for (const std::string_view amount : commandLine.amounts) {
        session.convertArgument(amount, ++number);
        if (session.outputFailed())
            return;
    }
}

// Text decoded from UTF-16 keeps its byte order mark in plain lines too:
// without it, the output could not be read back.
bool keepsByteOrderMark(const ConversionStreams& streams) { return !streams.readsUtf8(); }

// Gives the number of the line after the last one converted.
std::size_t convertLines(ConverterSession& session, RecordReader& reader, const ConversionStreams& streams)
{
    std::size_t number = 0;
    while (!session.outputFailed()) {
        const auto record = reader.next();
        // Only the first read can meet the mark, and number is still 0 then. The test stands
        // before the end-of-input check so that the mark is passed on even when no line follows
        // it.
        if (number == 0 && keepsByteOrderMark(streams) && reader.skippedByteOrderMark())
            session.output().append(utf8ByteOrderMark);
        if (!record)
            break;
        ++number;
        // The check has to come before the conversion: convertLine may overwrite the line in
        // place, and the check counts on the session not having begun this record yet.
        if (streams.readsUtf8() && reader.sawNonAscii())
            session.checkUtf8({record->data(), record->size()}, number);
        session.convertLine(*record, number);
    }
    // After three converted lines this is 4, the line a read failure is then reported on.
    return number + 1;
}

// A --column that the first record (the titles, with --header) does not
// reach is a wrong command line, not a million faulty records.
bool firstRecordHasColumn(ConverterSession& session, std::span<const char> record, const ConvertOptions& options)
{
    const std::string_view bytes(record.data(), record.size());
    // The line end is cut off first so that it does not count as part of the last field. With
    // --column 5 and a first record "a;b;c" there are 3 fields, and the run is refused.
    const std::size_t fields = countCsvFields(withoutTrailingLineEnd(bytes), options.delimiter);
    if (fields >= options.column)
        return true;
    // The usage status is high enough for finishRun to drop the output file.
    session.reportFailure(fillIn(translatedPlural("--column {1} is beyond the first record, which has {2} field; check "
                                                  "--column and --delimiter",
                                                  "--column {1} is beyond the first record, which has {2} fields; "
                                                  "check --column and --delimiter",
                                                  fields),
                                 {std::to_string(options.column), std::to_string(fields)}),
                          exitUsageError);
    session.reportUsageProblem({"--column", UsageReason::BeyondFirstRecord, fields});
    return false;
}

// The byte order mark a spreadsheet wrote stays in its output, so that the
// spreadsheet reads the file back in the same encoding. Gives the number of
// the line after the last record converted.
std::size_t convertCsv(ConverterSession& session, RecordReader& reader, const ConversionStreams& streams,
                       const ConvertOptions& options)
{
    std::size_t line = 1;
    // Whatever way the body goes on, first is true for one pass only, so the column check, the
    // byte order mark and the header are each dealt with once.
    for (bool first = true; !session.outputFailed(); first = false) {
        const auto record = reader.next();
        // Checked before anything is written, so a refused run leaves no mark or title in the
        // output.
        if (first && record && !firstRecordHasColumn(session, *record, options))
            break;
        if (first && reader.skippedByteOrderMark())
            session.output().append(utf8ByteOrderMark);
        if (!record)
            break;
        if (streams.readsUtf8() && reader.sawNonAscii())
            session.checkUtf8({record->data(), record->size()}, line);
        if (first && options.header)
            session.passHeader({record->data(), record->size()});
        else
            session.convertCsvRecord(*record, line);
        // A record can span lines: one with a line break inside a quoted field and its own line
        // end moves the count on by 2, so that later problems still name the line of the input.
        line += countLineEnds({record->data(), record->size()});
    }
    return line;
}

// Names the place only when the input could not be decoded from its encoding; any other error is
// told in the system's words. Either way the status becomes 3, which also keeps finishRun from
// keeping the output file.
void reportReadFailure(ConverterSession& session, const ConversionStreams& streams, int error, std::size_t line)
{
    std::string problem;
    if (error == EILSEQ && !streams.readsUtf8()) {
        std::string bytes;
        // Quoted and escaped, because the bytes are not valid text: a lone byte 0x81 is shown as
        // \x81.
        appendQuoted(bytes, streams.invalidInputBytes());
        problem = fillIn(translated("line {1} of {2} is not {3}: {4}; the lines from there on were not converted"),
                         {std::to_string(line), streams.inputName(), streams.encoding(), bytes});
    } else {
        problem = fillIn(translated("cannot read {1}: {2}"), {streams.inputName(), systemErrorText(error)});
    }
    session.reportFailure(problem, exitReadOrWriteFailed);
}

void convertInput(ConverterSession& session, ConversionStreams& streams, const ConvertOptions& options)
{
    const bool delimited = options.column != 0;
    // The reader gets a callback that flushes the session, so that results and messages do not
    // wait in the buffers while more input is awaited.
    RecordReader reader(streams.input(), delimited ? RecordReader::Framing::CsvRecords : RecordReader::Framing::Lines,
                        options.delimiter, [&session] { session.flush(); });
    const std::size_t line =
        delimited ? convertCsv(session, reader, streams, options) : convertLines(session, reader, streams);
    // The loops end in the same way at the end of the input and on a read error; only the reader's
    // error tells them apart.
    if (reader.error() != 0)
        reportReadFailure(session, streams, reader.error(), line);
}

// The output file takes its name only when everything was written and no
// failure cut the run short.
int finishRun(ConverterSession& session, ConversionStreams& streams)
{
    // The flush comes first because a failed write must be known before the file is given its
    // name.
    const bool written = session.endOutput();
    // Status 1 still keeps the file: some amounts were not converted, but the output is complete.
    // Statuses 2 and 3 drop it.
    const bool keep = written && session.status() < exitUsageError;
    const int error = streams.finishOutput(keep);
    // When the file is not kept, the failure behind that has already been reported, so a second
    // error from dropping it is not.
    if (keep && error != 0)
        session.reportFailure(
            fillIn(translated("cannot write {1}: {2}"), {streams.outputName(), systemErrorText(error)}),
            exitReadOrWriteFailed);
    return session.finish();
}

int convert(const CommandLine& commandLine, ByteSource& in, ByteSink& out, ByteSink& err, ProblemListener* listener)
{
    ConversionStreams streams(in, out);
    // The second argument says whether input will be read at all: amounts on the command line take
    // its place.
    if (const auto failure = streams.open(commandLine.options, commandLine.amounts.empty())) {
        ConverterSession session(out, err, commandLine.options);
        session.reportFailure(failure->message, failure->status);
        return session.finish();
    }
    ConverterSession session(streams.output(), err, commandLine.options, streams.euroUnit());
    session.setListener(listener);
    session.setOutputName(streams.outputName());
    if (commandLine.amounts.empty())
        convertInput(session, streams, commandLine.options);
    else
        convertArguments(session, commandLine);
    return finishRun(session, streams);
}

int run(std::span<const char* const> arguments, ByteSource& in, ByteSink& out, ByteSink& err, ProblemListener* listener)
{
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.action == CommandLine::Action::Convert)
        return convert(commandLine, in, out, err, listener);
    // Nothing is converted: no totals, no rule.
    ConverterSession session(out, err, ConvertOptions{});
    session.setListener(listener);
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp: session.output().append(helpText()); return session.finish();
    case CommandLine::Action::ShowVersion:
        session.output().append(std::string("brevina-convert ") + BREVINA_VERSION + "\n");
        return session.finish();
    case CommandLine::Action::UsageError:
        session.reportUsageError(commandLine.error, commandLine.usage);
        return session.finish();
    // Convert has returned above; the case is listed so that the switch names each action.
    case CommandLine::Action::Convert: break;
    }
    return session.finish();
}

}  // namespace

int runConverter(std::span<const char* const> arguments, ByteSource& in, ByteSink& out, ByteSink& err)
{
    return run(arguments, in, out, err, nullptr);
}

int runConverter(std::span<const char* const> arguments, ByteSource& in, ByteSink& out, ByteSink& err,
                 ProblemListener& listener)
{
    return run(arguments, in, out, err, &listener);
}

}  // namespace brevina::cli
