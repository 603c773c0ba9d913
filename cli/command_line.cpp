// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <optional>
#include <utility>

#include "message_text.h"

namespace brevina::cli {

namespace {

// Turns the arguments into a CommandLine: an action, the options and the amounts, or a usage error
// with its message. parseCommandLine goes through the arguments once, left to right; readOption
// finds an option's row in a table and calls its setter, which checks the value before storing it.
// Setters and checks give back a message when something is wrong and nothing otherwise, and the
// first message ends the parse. Rules between options wait until the last argument has been read,
// since options may come in any order.
constexpr std::string_view usage =
    "Usage: brevina-convert [--from sk|eur] [--decimals 2|3|4] [--] [AMOUNT...]\n"
    "       brevina-convert [--from sk|eur] [--decimals 2|3|4] --column N [--delimiter C] [--header]\n";

constexpr std::string_view help =
    "Usage: brevina-convert [--from sk|eur] [--decimals 2|3|4] [--] [AMOUNT...]\n"
    "       brevina-convert [--from sk|eur] [--decimals 2|3|4] --column N [--delimiter C] [--header]\n"
    "Converts Slovak crowns to euros, or euros to crowns, at 30.126 Sk per euro,\n"
    "with the same digits as the calculator's window.\n"
    "\n"
    "Each AMOUNT, or else each line of standard input, is one amount, such as\n"
    "\"1 000,50\", \"-29.90 Sk\" or \"12,5 \u20AC\": digits, optionally grouped in threes\n"
    "by blanks, one decimal mark \",\" or \".\" (\"1.000\" is one), and the unit of\n"
    "the currency converted from (Sk or SKK; \u20AC or EUR) if you like. Each gives\n"
    "one output line, such as \"0,03 \u20AC\" or \"30,13 Sk\"; an empty line stays empty.\n"
    "What is not an amount gives an empty line and a message on standard error.\n"
    "\n"
    "  --from sk|eur        the currency of the amounts (default: sk)\n"
    "  --decimals 2|3|4     decimal places of the results (default: 2)\n"
    "  --column N           read delimited text (CSV) from standard input and put\n"
    "                       the converted amount of column N (from 1) in a new\n"
    "                       column right after it; all else is kept as it is\n"
    "  --delimiter C        the delimiter of --column (default: ';', as\n"
    "                       spreadsheets with a decimal comma write)\n"
    "  --header             with --column: the first line holds the titles\n"
    "  -h, --help           show this help and exit\n"
    "  --version            show the version and exit\n"
    "  --                   every argument after it is an amount\n"
    "A value may also follow '=', as in --from=eur.\n"
    "\n"
    "Exit status: 0 if every amount was converted, 1 if some were not,\n"
    "2 for a wrong command line, 3 if reading the input or writing the output\n"
    "failed (the message names the system's error).\n";

// Columns beyond this are surely a typing error.
constexpr std::size_t maxColumn = 1'000'000;
// As many digits as maxColumn has. With the length capped, the number stays at 9,999,999 or less,
// so a very long value cannot overflow and wrap round to a small column.
constexpr std::size_t maxColumnDigits = 7;

using OptionValue = std::optional<std::string>;  // an error message, or nothing when the value is good

std::string quoted(std::string_view text)
{
    std::string result;
    appendQuoted(result, text);
    return result;
}

OptionValue setFrom(ConvertOptions& options, std::string_view value)
{
    if (value == "sk") {
        options.from = SourceCurrency::Crowns;
    } else if (value == "eur") {
        options.from = SourceCurrency::Euros;
    } else {
        return "--from takes sk or eur, not " + quoted(value);
    }
    return std::nullopt;
}

OptionValue setDecimals(ConvertOptions& options, std::string_view value)
{
    // The size is tested first, so that an empty value is refused before value[0] is read.
    if (value.size() != 1 || value[0] < '2' || value[0] > '4')
        return "--decimals takes 2, 3 or 4, not " + quoted(value);
    options.decimals = static_cast<Precision>(value[0] - '0');
    return std::nullopt;
}

OptionValue setColumn(ConvertOptions& options, std::string_view value)
{
    const bool digitsOnly = !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
    std::size_t column = 0;
    // For a value that is not all digits the loop runs over nothing and leaves 0. "12" gives 1,
    // then 1 * 10 + 2 = 12.
    for (const char c : value.substr(0, digitsOnly ? maxColumnDigits : 0))
        column = column * 10 + static_cast<std::size_t>(c - '0');
    // Leading zeros count towards the length: "0000005" is column 5, but "00000005" is refused. 0
    // is refused because a column of 0 stands for no --column at all.
    if (!digitsOnly || value.size() > maxColumnDigits || column == 0 || column > maxColumn)
        return "--column takes a column number from 1, not " + quoted(value);
    options.column = column;
    return std::nullopt;
}

OptionValue setDelimiter(ConvertOptions& options, std::string_view value)
{
    // One byte, not one character: the euro sign is three bytes in UTF-8 and fails the size test.
    // The cast matters where char is signed, since a byte such as 0xE9 would be negative there and
    // pass as below 0x80. Quotes and line ends already have a meaning in delimited text.
    const bool usable = value.size() == 1 && static_cast<unsigned char>(value[0]) < 0x80 && value[0] != '"' &&
        value[0] != '\r' && value[0] != '\n';
    if (!usable)
        return "--delimiter takes one ASCII character other than a quote or a line end, not " + quoted(value);
    options.delimiter = value[0];
    return std::nullopt;
}

struct ValueOption {
    std::string_view name;
    OptionValue (*set)(ConvertOptions&, std::string_view);
};

// Options that take a value, by their exact names. A new one needs a setter and a row here;
// readOption then handles both ways of giving the value.
constexpr ValueOption valueOptions[] = {
    {"--from", setFrom},
    {"--decimals", setDecimals},
    {"--column", setColumn},
    {"--delimiter", setDelimiter},
};

// Starts from a fresh CommandLine, so options and amounts read before the error are dropped.
CommandLine usageError(std::string message)
{
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = std::move(message);
    return line;
}

bool isOption(std::string_view argument)
{
    if (argument.size() < 2 || argument[0] != '-')
        return false;
    const char second = argument[1];
    // Only a letter or a second dash makes an option, so "-5", "-,5" and "-" stay amounts, while
    // "-Sk" is taken for an option. "--" counts as one too, and the caller must test for it before
    // readOption.
    return second == '-' || (second >= 'a' && second <= 'z') || (second >= 'A' && second <= 'Z');
}

// What the options given so far make of the command line.
struct OptionState {
    CommandLine line;
    // Kept apart from the options because a delimiter given explicitly may equal the default and
    // would not show there.
    bool delimiterGiven = false;
};

// Reads the option at arguments[index]; a value given as the next argument
// moves `index` past it. Gives an error message for a wrong option or value.
OptionValue readOption(std::span<const char* const> arguments, std::size_t& index, OptionState& state)
{
    const std::string_view argument = arguments[index];
    // Without "=" this is npos and the name is the whole argument. "--decimals=3" has it at 10:
    // the name is the first 10 characters and the value starts at 11. A single-dash argument is
    // not split.
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
    const std::string_view name = argument.substr(0, equals);
    if (name == "--header") {
        state.line.options.header = true;
        return equals == std::string_view::npos ? OptionValue{} : OptionValue{"--header takes no value"};
    }
    for (const ValueOption& option : valueOptions) {
        if (option.name != name)
            continue;
        state.delimiterGiven |= name == "--delimiter";
        // "--from=" hands the setter an empty value, which it refuses; the next argument is not
        // taken instead.
        if (equals != std::string_view::npos)
            return option.set(state.line.options, argument.substr(equals + 1));
        if (index + 1 == arguments.size())
            return std::string(name) + " needs a value";
        // The next argument is the value whatever it looks like: in "--from --help" the setter
        // gets "--help" and refuses it. Moving `index` keeps the caller's loop from reading the
        // value again as an amount.
        return option.set(state.line.options, arguments[++index]);
    }
    return "unknown option " + quoted(name);
}

// The options that only make sense together.
OptionValue checkCombination(const OptionState& state)
{
    const ConvertOptions& options = state.line.options;
    if (options.column == 0 && (state.delimiterGiven || options.header))
        return std::string("--delimiter and --header go with --column");
    if (options.column != 0 && !state.line.amounts.empty())
        return std::string("--column reads standard input; give no amounts as arguments");
    return std::nullopt;
}

}  // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments)
{
    // The amounts collected here are views of the arguments, whose characters must live as long as
    // the result is used.
    OptionState state;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || !isOption(argument)) {
            state.line.amounts.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            state.line.action = CommandLine::Action::ShowHelp;
            // Returns before later arguments are read or combinations checked, so "--header
            // --help" shows the help. A wrong option that comes earlier is still reported instead.
            return state.line;
        } else if (argument == "--version") {
            state.line.action = CommandLine::Action::ShowVersion;
            return state.line;
        } else if (auto error = readOption(arguments, i, state)) {
            return usageError(std::move(*error));
        }
    }
    if (auto error = checkCombination(state))
        return usageError(std::move(*error));
    return state.line;
}

std::string_view helpText() { return help; }

std::string_view usageText() { return usage; }

}  // namespace brevina::cli
