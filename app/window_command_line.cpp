// SPDX-License-Identifier: MIT
#include "window_command_line.h"

#include <array>

namespace {

constexpr std::string_view usage = "Usage: brevina [-h | --help] [--version] [-platform NAME] [-display NAME]\n";

constexpr std::string_view help = "Usage: brevina [-h | --help] [--version] [-platform NAME] [-display NAME]\n"
                                  "Opens the calculator window: type an amount in Slovak crowns or in euros and\n"
                                  "the other field shows it converted at 30.126 Sk per euro.\n"
                                  "\n"
                                  "  -h, --help       show this help and exit\n"
                                  "  --version        show the version and exit\n"
                                  "  -platform NAME   the window system to use, such as xcb or wayland\n"
                                  "                   (the same as QT_QPA_PLATFORM)\n"
                                  "  -display NAME    the X display to open (the same as DISPLAY)\n"
                                  "  -session ID      used by a session manager to restore the program\n"
                                  "\n"
                                  "Keys: Alt+R or F10 opens the rounding menu; Ctrl+2, Ctrl+3 and Ctrl+4 round\n"
                                  "to 2, 3 or 4 decimals; F1 shows the about window and Escape hides it;\n"
                                  "Ctrl+M minimises; Ctrl+Q or Alt+F4 quits.\n"
                                  "\n"
                                  "Exit status: 0 when the window is closed, 1 when no display can be opened,\n"
                                  "2 for a usage error.\n";

// Qt's options that the program passes on, each with a value.
enum class QtOption { Platform, Display, Session };

struct QtOptionName {
    std::string_view name;  // without its leading dashes
    QtOption option;
};

constexpr std::array qtOptions = {
    QtOptionName{"platform", QtOption::Platform},
    QtOptionName{"display", QtOption::Display},
    QtOptionName{"session", QtOption::Session},
};

// Qt reads its options with one dash or two.
std::string_view withoutDashes(std::string_view argument)
{
    if (argument.starts_with("--"))
        return argument.substr(2);
    if (argument.starts_with('-'))
        return argument.substr(1);
    return {};
}

const QtOptionName* qtOptionNamed(std::string_view argument)
{
    const std::string_view name = withoutDashes(argument);
    for (const QtOptionName& option : qtOptions) {
        if (!name.empty() && name == option.name)
            return &option;
    }
    return nullptr;
}

// An argument as it may be shown on a terminal: printable ASCII as it is,
// every other byte as \xNN, so that no control sequence reaches the terminal.
std::string printable(std::string_view argument)
{
    constexpr std::string_view hexDigits = "0123456789abcdef";
    constexpr unsigned char firstPrintable = 0x20;
    constexpr unsigned char lastPrintable = 0x7e;
    std::string shown;
    for (const char character : argument) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= firstPrintable && byte <= lastPrintable && byte != '\\') {
            shown += character;
        } else {
            shown += "\\x";
            shown += hexDigits[byte >> 4];
            shown += hexDigits[byte & 0xf];
        }
    }
    return shown;
}

WindowCommandLine usageError(std::string message)
{
    WindowCommandLine line;
    line.action = WindowCommandLine::Action::UsageError;
    line.error = std::move(message);
    return line;
}

}  // namespace

WindowCommandLine parseWindowCommandLine(std::span<const char* const> arguments)
{
    WindowCommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool wantsHelp = argument == "--help" || argument == "-h";
        if (wantsHelp || argument == "--version") {
            result.action = wantsHelp ? WindowCommandLine::Action::ShowHelp : WindowCommandLine::Action::ShowVersion;
            return result;
        }
        const QtOptionName* option = qtOptionNamed(argument);
        if (option == nullptr)
            return usageError("unknown argument '" + printable(argument) + "'");
        if (i + 1 == arguments.size())
            return usageError(printable(argument) + " needs a value");
        ++i;
        result.platformGiven = result.platformGiven || option->option == QtOption::Platform;
        result.displayGiven = result.displayGiven || option->option == QtOption::Display;
    }
    return result;
}

std::string_view windowHelpText() { return help; }

std::string windowVersionText() { return std::string("brevina ") + BREVINA_VERSION + "\n"; }

std::string_view windowUsageText() { return usage; }
