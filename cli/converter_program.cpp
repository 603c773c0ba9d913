// SPDX-License-Identifier: MIT
#include "converter_program.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "command_line.h"
#include "converter_session.h"
#include "record_reader.h"

namespace brevina::cli {

namespace {

// Runs the program from its arguments to its exit status. The parsed command line selects one
// path: help, version, a usage error, amounts from the arguments, or input read as lines or
// delimited records. The paths share one ConverterSession, which collects output and messages, and
// each ends in its finish(), where the buffers are written out and the status is settled. The
// loops stop early once output has failed.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::span<char> withoutLineEnd(std::span<char> record)
{
    // Takes at most one "\n" and then one "\r", so "5\r\n" and a last line "5\r" both give "5",
    // while an empty record stays empty.
    std::size_t length = record.size();
    if (length > 0 && record[length - 1] == '\n')
        --length;
    if (length > 0 && record[length - 1] == '\r')
        --length;
    return record.first(length);
}

// A record usually ends with its only line feed.
std::size_t linesIn(std::span<const char> record)
{
    const std::string_view bytes(record.data(), record.size());
    // Without a line feed, npos + 1 wraps to 0, so a non-empty record goes on to the count and
    // gives 0. A quoted field with a line break inside puts the first line feed before the end,
    // and all of them are counted.
    if (bytes.find('\n') + 1 >= bytes.size())
        return bytes.ends_with('\n') ? 1 : 0;
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

void convertArguments(ConverterSession& session, const CommandLine& commandLine)
{
    std::size_t number = 0;
    for (const std::string_view amount : commandLine.amounts) {
        // Counts amounts from 1, not arguments: in "--from eur 5 x" the "x" is number 2.
        session.convertArgument(amount, ++number);
        if (session.outputFailed())
            return;
    }
}

void convertLines(ConverterSession& session, RecordReader& reader)
{
    std::size_t number = 0;
    while (!session.outputFailed()) {
        const auto record = reader.next();
        if (!record)
            return;
        session.convertLine(withoutLineEnd(*record), ++number);
    }
}

// The byte order mark a spreadsheet wrote stays in its output, so that the
// spreadsheet reads the file back as UTF-8.
void convertCsv(ConverterSession& session, RecordReader& reader, const ConvertOptions& options)
{
    std::size_t line = 1;
    bool first = true;
    while (!session.outputFailed()) {
        const auto record = reader.next();
        // Asked only after the first next(), and before the test for the end, so that input
        // holding nothing but the mark still keeps it.
        if (first && reader.skippedByteOrderMark())
            session.output().append(byteOrderMark);
        if (!record)
            return;
        if (first && options.header)
            session.passHeader({record->data(), record->size()});
        else
            session.convertCsvRecord(*record, line);
        first = false;
        // Added after the record is handled, so that messages name the line it starts on. A record
        // with one line break in a quoted field moves the count on by 2.
        line += linesIn(*record);
    }
}

int convertInput(ConverterSession& session, ByteSource& in, const ConvertOptions& options)
{
    const bool delimited = options.column != 0;
    // The callback refers to the session, which must outlive the reader.
    RecordReader reader(in, delimited ? RecordReader::Framing::CsvRecords : RecordReader::Framing::Lines,
                        options.delimiter, [&session] { session.flush(); });
    if (delimited)
        convertCsv(session, reader, options);
    else
        convertLines(session, reader);
    return session.finish(reader.error());
}

}  // namespace

int runConverter(std::span<const char* const> arguments, ByteSource& in, ByteSink& out, ByteSink& err)
{
    const CommandLine commandLine = parseCommandLine(arguments);
    ConverterSession session(out, err, commandLine.options);
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp: session.output().append(helpText()); return session.finish(0);
    case CommandLine::Action::ShowVersion:
        session.output().append(std::string("brevina-convert ") + BREVINA_VERSION + "\n");
        return session.finish(0);
    case CommandLine::Action::UsageError: session.reportUsageError(commandLine.error); return session.finish(0);
    case CommandLine::Action::Convert: break;
    }
    if (commandLine.amounts.empty())
        return convertInput(session, in, commandLine.options);
    convertArguments(session, commandLine);
    return session.finish(0);
}

}  // namespace brevina::cli
