// The arguments of brevina-convert:
//   brevina-convert [--from sk|eur] [--decimals 2|3|4] [AMOUNT...]
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "precision.h"

namespace brevina::cli {

enum class SourceCurrency { Crowns, Euros };

struct ConvertOptions {
    SourceCurrency from = SourceCurrency::Crowns;
    Precision decimals = Precision::Two;
};

struct CommandLine {
    enum class Action { Convert, ShowHelp, ShowVersion, UsageError };

    Action action = Action::Convert;
    ConvertOptions options;
    // Amounts given as arguments; when there are none, standard input is read.
    std::vector<std::string_view> amounts;
    std::string error;  // for UsageError: what was wrong
};

// Options come before, between or after the amounts. "--" ends the options, so
// that an amount starting with "--" can be given; a single "-" and a negative
// amount such as "-5" are amounts anyway. Option values follow as the next
// argument or after "=" ("--from eur", "--from=eur"). --help and --version
// take effect as soon as they are read.
CommandLine parseCommandLine(std::span<const char* const> arguments);

// The full help text (for --help) and the one-line reminder shown after a
// usage error.
std::string_view helpText();
std::string_view usageText();

}  // namespace brevina::cli
