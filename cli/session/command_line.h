// SPDX-License-Identifier: MIT
// The arguments of brevina-convert:
//   brevina-convert [OPTION...] [AMOUNT...]
//   brevina-convert [OPTION...] --column N [--delimiter C] [--header]
// with the options of the usage text below (command_line.cpp).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "amount_text/conversion_direction.h"
#include "amount_text/precision.h"
#include "session/usage_problem.h"

namespace brevina::cli {

// Which mark of an amount is decimal (see amount_grammar.h).
enum class DecimalMark {
    Either,  // "," or "."; "1.000" and the like are ambiguous
    Comma,  // "," only; "." may group thousands
    Point,  // "." only; "," may group thousands
};

// The delimiter a spreadsheet in a Slovak locale writes: the comma is the
// decimal mark there.
inline constexpr char defaultDelimiter = ';';

struct ConvertOptions {
    ConversionDirection direction = ConversionDirection::CrownsToEuros;  // --from sk or eur
    Precision decimals = startingPrecision;
    // Delimited text: the 1-based column of the amount, 0 for plain lines.
    std::size_t column = 0;
    char delimiter = defaultDelimiter;
    bool header = false;  // the first record holds the titles
    DecimalMark decimalMark = DecimalMark::Either;
    bool unit = true;  // the converted amount carries its unit (" €" or " Sk")
    // The text encoding of the input and the output, a name iconv knows;
    // empty: UTF-8, or UTF-16 when the input starts with its byte order mark.
    std::string_view encoding;
    std::string_view inputFile;  // empty: standard input
    std::string_view outputFile;  // empty: standard output
    // After the last record, on standard error: the exact sum of the amounts
    // converted, that sum converted once, the sum of the converted amounts
    // and their difference; the rule of the conversion too.
    bool total = false;
    bool verbose = false;  // the rule of the conversion after the last record
};

struct CommandLine {
    enum class Action { Convert, ShowHelp, ShowVersion, UsageError };

    Action action = Action::Convert;
    ConvertOptions options;
    // Amounts given as arguments; when there are none, standard input is read.
    std::vector<std::string_view> amounts;
    std::string error;  // for UsageError: what was wrong, escaped for a terminal
    UsageProblem usage;  // for UsageError: the same as data
};

// Options come before, between or after the amounts. "--" ends the options,
// so that any argument after it is an amount. "-" followed by a letter or by
// "-" is an option ("-h" is --help; any other is unknown); every other
// argument is an amount, a negative one such as "-5" or "-,5" included, and
// so is the empty argument. Option values follow as the next argument or
// after "=" ("--from eur", "--from=eur"). --help and --version take effect as
// soon as they are read.
CommandLine parseCommandLine(std::span<const char* const> arguments);

// The full help text (for --help) and the one-line reminder shown after a
// usage error.
std::string_view helpText();
std::string_view usageText();

}  // namespace brevina::cli
