// SPDX-License-Identifier: MIT
#include "session/command_line.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "amount_text/ascii_case.h"
#include "session/message_text.h"
#include "session/translation.h"

namespace brevina::cli {

namespace {

// Turns the program's arguments into one CommandLine: amounts and checked options, or a request
// for help, for the version or for the report of a usage error. parseCommandLine walks the
// arguments from left to right and hands options to readOption, which looks them up in two tables.
// A value goes through the table's function pointer to a setter, which stores it in ConvertOptions
// or returns a message. Such a refusal travels up as a UsageFault until usageError makes a
// CommandLine of it. Rules between options wait until every argument is read, so their order does
// not matter.
constexpr const char* usage =
    forTranslation("Usage: brevina-convert [OPTION...] [--] AMOUNT...\n"
                   "       brevina-convert [OPTION...] [--input FILE] [--output FILE]\n"
                   "       brevina-convert [OPTION...] --column N [--delimiter C] [--header]\n"
                   "                       [--input FILE] [--output FILE]\n");

// The help begins with the usage lines.
constexpr const char* helpAfterUsage =
    forTranslation("Converts Slovak crowns to euros, or euros to crowns, at 30.126 Sk per euro,\n"
                   "with the same digits as the calculator's window.\n"
                   "\n"
                   "The rule: 1 \u20AC = 30,1260 Sk. Crowns are divided by it and euros multiplied\n"
                   "by it, never by an inverse rate; the result is rounded once, at the end, to\n"
                   "the chosen decimals, halves away from zero.\n"
                   "\n"
                   "Each AMOUNT, or else each line of the input, is one amount, such as\n"
                   "\"1 000,50\", \"-29,90 Sk\" or \"12.5 \u20AC\": digits, optionally grouped in threes\n"
                   "by blanks, one decimal mark \",\" or \".\", and the unit of the currency\n"
                   "converted from (Sk or SKK; \u20AC or EUR) if you like, after the number (a\n"
                   "full stop may end it: \"1 234,56 Sk.\") or before it (\"SKK 1 234,56\",\n"
                   "\"\u20AC12,50\"). With both marks, the last one is decimal and the other groups\n"
                   "the digits before it in threes (\"1.234,56\", \"1,234.56\"). \"1.000\" and the\n"
                   "like (a point and three digits) are ambiguous and not converted unless\n"
                   "--decimal-mark says which mark is decimal; \"1,000\" is one crown. Each\n"
                   "amount gives one output line, such as \"0,03 \u20AC\" or \"30,13 Sk\", with the\n"
                   "line end of its input line; a line of blanks gives an empty line. What is\n"
                   "not an amount gives an empty line and a message on standard error.\n"
                   "\n"
                   "  --from sk|eur        the currency of the amounts, in any case (default: sk)\n"
                   "  --decimals 2|3|4     decimal places of the results (default: 2)\n"
                   "  --decimal-mark ,|.   the only decimal mark; the other may group thousands:\n"
                   "                       with ',', \"1.234,50\" and \"1.000\" (a thousand);\n"
                   "                       with '.', \"1,234.50\"\n"
                   "  --no-unit            write the plain number (\"0,99\"), which a spreadsheet\n"
                   "                       reads as a number, without \" \u20AC\" or \" Sk\"\n"
                   "  --column N           read delimited text (CSV) and put the converted amount\n"
                   "                       of column N (from 1) in a new column right after it;\n"
                   "                       all else is kept as it is; an empty cell stays empty\n"
                   "  --delimiter C        the delimiter of --column: one character, or 'tab'\n"
                   "                       (default: ';', as spreadsheets with a decimal comma\n"
                   "                       write it)\n"
                   "  --header             with --column: the first record holds the titles\n"
                   "  --total              after the last record, on standard error: the exact sum\n"
                   "                       of the amounts converted, that sum converted once, the\n"
                   "                       sum of the converted amounts, and their difference;\n"
                   "                       the rule too\n"
                   "  --verbose            after the last record, on standard error: the rule\n"
                   "  -i, --input FILE     read FILE instead of standard input\n"
                   "  -o, --output FILE    write FILE instead of standard output; FILE is replaced\n"
                   "                       only once all of it was written\n"
                   "  --encoding NAME      the text encoding of the input and the output, such as\n"
                   "                       windows-1250 (default: UTF-8, or UTF-16 when the input\n"
                   "                       starts with its byte order mark)\n"
                   "  -h, --help           show this help and exit\n"
                   "  --version            show the version and exit\n"
                   "  --                   every argument after it is an amount\n"
                   "A value may also follow '=', as in --from=eur. Lines end with LF, CRLF or CR;\n"
                   "each keeps its own line end.\n"
                   "\n"
                   "Exit status: 0 if every amount was converted, 1 if some were not (or the\n"
                   "input is not valid UTF-8), 2 for a wrong command line or a --column the\n"
                   "first record does not have, 3 if reading the input or writing the output\n"
                   "failed (the message names the system's error).\n");

// Columns beyond this are surely a typing error.
constexpr std::size_t maxColumn = 1'000'000;
// The number of digits of maxColumn; the two change together. It bounds what setColumn adds up to
// 9999999, so the sum cannot overflow before it is compared with maxColumn.
constexpr std::size_t maxColumnDigits = 7;

using OptionValue = std::optional<std::string>;  // an error message, or nothing when the value is good

std::string quoted(std::string_view text)
{
    std::string result;
    appendQuoted(result, text);
    return result;
}

// The sizes are compared first because std::equal reads as many bytes of `b` as `a` has, and would
// run past the end of a shorter `b`.
bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
        std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiUpper(x) == asciiUpper(y); });
}

OptionValue setFrom(ConvertOptions& options, std::string_view value)
{
    if (equalIgnoringCase(value, "sk")) {
        options.direction = ConversionDirection::CrownsToEuros;
    } else if (equalIgnoringCase(value, "eur")) {
        options.direction = ConversionDirection::EurosToCrowns;
    } else {
        return fillIn(translated("--from takes sk or eur, not {1}"), {quoted(value)});
    }
    return std::nullopt;
}

// "2, 3 or 4": the decimals of every precision.
std::string decimalsChoices()
{
    std::string choices;
    for (std::size_t i = 0; i < precisionCount; ++i) {
        // The separator goes before each number: none before the first, " or " before the last, a
        // comma before those between. With a single precision the first test wins, so no " or "
        // appears.
        choices.append(i == 0 ? "" : i + 1 == precisionCount ? translated(" or ") : ", ");
        choices.append(std::to_string(decimalsOf(precisionRows[i].precision)));
    }
    return choices;
}

// The length is tested before value[0] is read, so an empty value is refused without touching it,
// and "10" is refused instead of being read as 1. A lone digit that belongs to no precision is
// refused by the lookup.
OptionValue setDecimals(ConvertOptions& options, std::string_view value)
{
    // Every precision has one digit.
    const std::optional<Precision> precision =
        value.size() == 1 && value[0] >= '0' && value[0] <= '9' ? precisionWithDecimals(value[0] - '0') : std::nullopt;
    if (!precision)
        return fillIn(translated("--decimals takes {1}, not {2}"), {decimalsChoices(), quoted(value)});
    options.decimals = *precision;
    return std::nullopt;
}

OptionValue setColumn(ConvertOptions& options, std::string_view value)
{
    // An empty value needs its own test: find_first_not_of finds nothing in it and would let it
    // pass as digits.
    const bool digitsOnly = !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
    std::size_t column = 0;
    // Reads at most seven digits however long the argument is, and none when another character is
    // among them; `column` then stays 0.
    for (const char c : value.substr(0, digitsOnly ? maxColumnDigits : 0))
        column = column * 10 + static_cast<std::size_t>(c - '0');
    // The length of the whole value counts, not only the digits read: "10000000" is read as
    // 1000000, which alone would pass as maxColumn. Leading zeros count too, so "0000012" is
    // column 12 but "00000012" is refused. Column 0 must not get through, as checkCombination
    // takes 0 to mean that no --column was given.
    if (!digitsOnly || value.size() > maxColumnDigits || column == 0 || column > maxColumn)
        return fillIn(translated("--column takes a column number from 1, not {1}"), {quoted(value)});
    options.column = column;
    return std::nullopt;
}

// A tab is hard to type as an argument in some shells (a Windows command
// prompt has no way at all), so it has names of its own.
OptionValue setDelimiter(ConvertOptions& options, std::string_view value)
{
    // The second name is the two characters backslash and t, as typed in a shell that does not
    // turn them into a tab. Replacing the value here lets the tab go through the same test as any
    // other delimiter.
    if (equalIgnoringCase(value, "tab") || value == "\\t")
        value = "\t";
    // A character outside ASCII takes several bytes in UTF-8 and fails the size test; a single
    // byte from 0x80 up fails the next one. The cast matters where char is signed, since such a
    // byte would be negative and pass as less than 0x80. Quotes and line ends are refused because
    // they already shape the fields and records of delimited text.
    const bool usable = value.size() == 1 && static_cast<unsigned char>(value[0]) < 0x80 && value[0] != '"' &&
        value[0] != '\r' && value[0] != '\n';
    if (!usable)
        return fillIn(
            translated("--delimiter takes one ASCII character other than a quote or a line end, or tab, not {1}"),
            {quoted(value)});
    options.delimiter = value[0];
    return std::nullopt;
}

OptionValue setDecimalMark(ConvertOptions& options, std::string_view value)
{
    if (value == ",")
        options.decimalMark = DecimalMark::Comma;
    else if (value == ".")
        options.decimalMark = DecimalMark::Point;
    else
        return fillIn(translated("--decimal-mark takes , or ., not {1}"), {quoted(value)});
    return std::nullopt;
}

OptionValue setEncoding(ConvertOptions& options, std::string_view value)
{
    if (value.empty())
        return std::string(translated("--encoding needs the name of an encoding, such as windows-1250"));
    // The name is stored as given; this setter only makes sure that there is one.
    options.encoding = value;
    return std::nullopt;
}

OptionValue setInputFile(ConvertOptions& options, std::string_view value)
{
    // Reached by "--input=" or an empty argument. An empty inputFile means "not given" to
    // checkCombination, so storing one would silently drop the option.
    if (value.empty())
        return std::string(translated("--input needs a file name"));
    options.inputFile = value;
    return std::nullopt;
}

OptionValue setOutputFile(ConvertOptions& options, std::string_view value)
{
    if (value.empty())
        return std::string(translated("--output needs a file name"));
    options.outputFile = value;
    return std::nullopt;
}

struct ValueOption {
    std::string_view name;
    std::string_view shortName;  // empty: none
    // Stores the value and returns nothing, or returns the message that refuses it.
    OptionValue (*set)(ConvertOptions&, std::string_view);
};

// A new row is enough for readOption to know an option; its help text is written separately in
// helpAfterUsage.
constexpr ValueOption valueOptions[] = {
    {"--from", {}, setFrom},         {"--decimals", {}, setDecimals},   {"--decimal-mark", {}, setDecimalMark},
    {"--column", {}, setColumn},     {"--delimiter", {}, setDelimiter}, {"--encoding", {}, setEncoding},
    {"--input", "-i", setInputFile}, {"--output", "-o", setOutputFile},
};

struct FlagOption {
    std::string_view name;
    bool ConvertOptions::*flag;
    // What the flag becomes when the option is given: --no-unit switches `unit` off, the others
    // switch theirs on.
    bool value;
};

constexpr FlagOption flagOptions[] = {
    {"--header", &ConvertOptions::header, true},
    {"--no-unit", &ConvertOptions::unit, false},
    {"--total", &ConvertOptions::total, true},
    {"--verbose", &ConvertOptions::verbose, true},
};

// A wrong command line: the message and the same as data.
struct UsageFault {
    std::string message;
    UsageProblem problem;
};
using OptionFault = std::optional<UsageFault>;

// Starts from a fresh CommandLine, so options and amounts gathered before the fault are not passed
// on.
CommandLine usageError(UsageFault fault)
{
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = std::move(fault.message);
    line.usage = fault.problem;
    return line;
}

// A value refused by the option's `set`, or nothing.
OptionFault badValue(OptionValue refusal, std::string_view option)
{
    if (!refusal)
        return std::nullopt;
    return UsageFault{std::move(*refusal), {option, UsageReason::BadValue}};
}

// A minus sign starts an option only before a letter or another minus: "-29,90" and a lone "-" are
// amounts, while "-x" is an option even if no table knows it.
bool isOption(std::string_view argument)
{
    if (argument.size() < 2 || argument[0] != '-')
        return false;
    const char second = argument[1];
    return second == '-' || (second >= 'a' && second <= 'z') || (second >= 'A' && second <= 'Z');
}

// What the options given so far make of the command line.
struct OptionState {
    CommandLine line;
    // Kept apart because the delimiter has a default: its value cannot tell whether "--delimiter
    // ;" was given.
    bool delimiterGiven = false;
};

// Reads the option at arguments[index]; a value given as the next argument
// moves `index` past it. Gives the fault of a wrong option or value.
OptionFault readOption(std::span<const char* const> arguments, std::size_t& index, OptionState& state)
{
    const std::string_view argument = arguments[index];
    // Only long options are split, at the first '=': "--from=eur" gives equals 6, the name
    // "--from" and the value "eur", and "--delimiter==" gives the value "=". "-i=x" stays whole
    // and ends as an unknown option.
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
    const std::string_view name = argument.substr(0, equals);
    for (const FlagOption& option : flagOptions) {
        if (option.name != name)
            continue;
        state.line.options.*option.flag = option.value;
        if (equals == std::string_view::npos)
            return std::nullopt;
        return UsageFault{fillIn(translated("{1} takes no value"), {name}), {option.name, UsageReason::TakesNoValue}};
    }
    for (const ValueOption& option : valueOptions) {
        // An empty shortName matches nothing, since `name` holds at least the leading minus.
        if (option.name != name && option.shortName != name)
            continue;
        state.delimiterGiven |= name == "--delimiter";
        // The fault carries the long name from the table, also when the short one was typed.
        if (equals != std::string_view::npos)
            return badValue(option.set(state.line.options, argument.substr(equals + 1)), option.name);
        if (index + 1 == arguments.size())
            return UsageFault{fillIn(translated("{1} needs a value"), {name}), {option.name, UsageReason::NeedsValue}};
        // The next argument is the value whatever it looks like: "--input -h" reads a file named
        // "-h". Moving `index` also moves the caller's loop, which would otherwise take the value
        // for an amount or an option.
        return badValue(option.set(state.line.options, arguments[++index]), option.name);
    }
    // "--help=x" ends here as well, because parseCommandLine compares the whole argument with
    // "--help" and neither table holds that name.
    return UsageFault{fillIn(translated("unknown option {1}"), {quoted(name)}), {name, UsageReason::UnknownOption}};
}

// The options that only make sense together.
OptionFault checkCombination(const OptionState& state)
{
    const ConvertOptions& options = state.line.options;
    // When both options lack --column, the data names --delimiter.
    if (options.column == 0 && (state.delimiterGiven || options.header))
        return UsageFault{translated("--delimiter and --header go with --column"),
                          {state.delimiterGiven ? "--delimiter" : "--header", UsageReason::NeedsColumn}};
    if (options.column != 0 && !state.line.amounts.empty())
        return UsageFault{translated("--column reads the input; give no amounts as arguments"),
                          {"--column", UsageReason::NoAmountsWanted}};
    if (!options.inputFile.empty() && !state.line.amounts.empty())
        return UsageFault{translated("--input reads amounts from a file; give no amounts as arguments"),
                          {"--input", UsageReason::NoAmountsWanted}};
    return std::nullopt;
}

}  // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments)
{
    OptionState state;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // After "--" even "-h" or a second "--" is an amount.
        if (optionsEnded || !isOption(argument)) {
            state.line.amounts.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            // Returns at once: later arguments are not looked at and combinations not checked, but
            // a fault in an earlier argument has already won.
            state.line.action = CommandLine::Action::ShowHelp;
            return state.line;
        } else if (argument == "--version") {
            state.line.action = CommandLine::Action::ShowVersion;
            return state.line;
        } else if (auto fault = readOption(arguments, i, state)) {
            return usageError(std::move(*fault));
        }
    }
    if (auto fault = checkCombination(state))
        return usageError(std::move(*fault));
    return state.line;
}

std::string_view helpText()
{
    // Made at the first call, once the language is chosen.
    static const std::string help = std::string(translated(usage)).append(translated(helpAfterUsage));
    // The view points into the static string, so it stays valid after the call.
    return help;
}

std::string_view usageText() { return translated(usage); }

}  // namespace brevina::cli
