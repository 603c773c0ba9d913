#include "command_line.h"

#include <optional>
#include <utility>

namespace brevina::cli {

namespace {

constexpr std::string_view usage =
    "Usage: brevina-convert [--from sk|eur] [--decimals 2|3|4] [AMOUNT...]\n";

constexpr std::string_view help =
    "Usage: brevina-convert [--from sk|eur] [--decimals 2|3|4] [AMOUNT...]\n"
    "Converts Slovak crowns to euros, or euros to crowns, at 30.126 Sk per euro.\n"
    "\n"
    "Each AMOUNT, or else each line of standard input, is taken as if pasted into\n"
    "the crown field (or the euro field) of the calculator just started; the output\n"
    "line is what the other field then shows, such as \"0,03 \u20AC\" or \"30,13 Sk\".\n"
    "An amount that is not accepted gives an empty output line and a message on\n"
    "standard error; an empty input line gives an empty output line.\n"
    "\n"
    "  --from sk|eur       the currency of the amounts (default: sk)\n"
    "  --decimals 2|3|4    decimal places of the results (default: 2)\n"
    "  --help              show this help and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "Exit status: 0 if every amount was converted, 1 if some were not accepted,\n"
    "2 for a usage error.\n";

std::optional<SourceCurrency> currencyNamed(std::string_view name)
{
    if (name == "sk") {
        return SourceCurrency::Crowns;
    }
    if (name == "eur") {
        return SourceCurrency::Euros;
    }
    return std::nullopt;
}

std::optional<Precision> precisionNamed(std::string_view name)
{
    if (name == "2") {
        return Precision::Two;
    }
    if (name == "3") {
        return Precision::Three;
    }
    if (name == "4") {
        return Precision::Four;
    }
    return std::nullopt;
}

CommandLine usageError(std::string message)
{
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = std::move(message);
    return line;
}

// Sets the option `name` to `value`; gives an error message when the value is unknown.
std::optional<std::string> applyOption(ConvertOptions& options, std::string_view name, std::string_view value)
{
    if (name == "--from") {
        const auto currency = currencyNamed(value);
        if (!currency) {
            return "--from takes sk or eur, not '" + std::string(value) + "'";
        }
        options.from = *currency;
        return std::nullopt;
    }
    const auto precision = precisionNamed(value);
    if (!precision) {
        return "--decimals takes 2, 3 or 4, not '" + std::string(value) + "'";
    }
    options.decimals = *precision;
    return std::nullopt;
}

// Reads the option with a value at arguments[index], the value after "=" or
// as the next argument (then `index` moves past it). Gives an error message
// when the option or its value is unknown or the value is missing.
std::optional<std::string> readOptionWithValue(std::span<const char* const> arguments, std::size_t& index,
                                               ConvertOptions& options)
{
    const std::string_view argument = arguments[index];
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    if (name != "--from" && name != "--decimals") {
        return "unknown option '" + std::string(name) + "'";
    }
    if (equals != std::string_view::npos) {
        return applyOption(options, name, argument.substr(equals + 1));
    }
    if (index + 1 == arguments.size()) {
        return std::string(name) + " needs a value";
    }
    return applyOption(options, name, arguments[++index]);
}

}  // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments)
{
    CommandLine result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || !argument.starts_with("--")) {
            result.amounts.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "--version") {
            result.action = argument == "--help" ? CommandLine::Action::ShowHelp : CommandLine::Action::ShowVersion;
            return result;
        } else if (auto error = readOptionWithValue(arguments, i, result.options)) {
            return usageError(std::move(*error));
        }
    }
    return result;
}

std::string_view helpText() { return help; }

std::string_view usageText() { return usage; }

}  // namespace brevina::cli
