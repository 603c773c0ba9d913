#include "converter_program.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "command_line.h"
#include "conversion.h"
#include "line_converter.h"

namespace brevina::cli {

namespace {

constexpr std::string_view programName = "brevina-convert";

// A message repeats at most this many bytes of an amount: a pasted price list
// on one line should not flood the terminal.
constexpr std::size_t quotedAmountLimit = 60;

std::string_view quotable(std::string_view amount, bool& shortened)
{
    shortened = amount.size() > quotedAmountLimit;
    if (!shortened) {
        return amount;
    }
    std::size_t end = quotedAmountLimit;
    // Cut before a UTF-8 continuation byte, never inside a character.
    while (end > 0 && (static_cast<unsigned char>(amount[end]) & 0xC0) == 0x80) {
        --end;
    }
    return amount.substr(0, end);
}

// Converts one amount, writes its output line and, if it was not converted,
// its message. Returns whether it counts as converted.
bool convertOne(LineConverter& converter, std::string_view amount, std::string_view place,
                std::size_t number, std::ostream& out, std::ostream& err)
{
    const LineResult result = converter.convert(amount);
    out << result.text << '\n';
    if (result.outcome == LineResult::Outcome::Converted || result.outcome == LineResult::Outcome::Empty) {
        return true;
    }
    const std::string_view problem =
        result.outcome == LineResult::Outcome::Overflow ? overflowMessage : "not an amount";
    bool shortened = false;
    const std::string_view quoted = quotable(amount, shortened);
    err << programName << ": " << place << ' ' << number << ": " << problem << ": \"" << quoted
        << (shortened ? "...\"\n" : "\"\n");
    return false;
}

int convertArguments(LineConverter& converter, const CommandLine& commandLine, std::ostream& out,
                     std::ostream& err)
{
    bool allConverted = true;
    std::size_t number = 0;
    for (const std::string_view amount : commandLine.amounts) {
        allConverted &= convertOne(converter, amount, "argument", ++number, out, err);
    }
    return allConverted ? exitAllConverted : exitSomeNotConverted;
}

int convertLines(LineConverter& converter, std::istream& in, std::ostream& out, std::ostream& err)
{
    bool allConverted = true;
    std::size_t number = 0;
    std::string line;  // reused: memory stays that of the longest line
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        allConverted &= convertOne(converter, line, "line", ++number, out, err);
    }
    return allConverted ? exitAllConverted : exitSomeNotConverted;
}

}  // namespace

int runConverter(std::span<const char* const> arguments, std::istream& in, std::ostream& out,
                 std::ostream& err)
{
    const CommandLine commandLine = parseCommandLine(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        out << helpText();
        return exitAllConverted;
    case CommandLine::Action::ShowVersion:
        out << programName << ' ' << BREVINA_VERSION << '\n';
        return exitAllConverted;
    case CommandLine::Action::UsageError:
        err << programName << ": " << commandLine.error << '\n'
            << usageText() << "Try '" << programName << " --help' for more.\n";
        return exitUsageError;
    case CommandLine::Action::Convert:
        break;
    }
    LineConverter converter(commandLine.options);
    const int status = commandLine.amounts.empty() ? convertLines(converter, in, out, err)
                                                   : convertArguments(converter, commandLine, out, err);
    out.flush();
    return status;
}

}  // namespace brevina::cli
