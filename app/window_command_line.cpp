// SPDX-License-Identifier: MIT
#include "window_command_line.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "brevina_version.h"
#include "key_table.h"

namespace {

// Shared by the help text and the reminder after a usage error, and ends in its own line break, so
// both can use it as it is. It leaves out -session, which the parser accepts and the help
// describes.
constexpr std::string_view usage = "Usage: brevina [-h | --help] [--version] [-platform NAME] [-display NAME]\n";

// The help begins with the usage line.
constexpr std::string_view helpBeforeKeys =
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
    "Keys:\n";

constexpr std::string_view helpAfterKeys =
    "\n"
    "Exit status: 0 when the window is closed, 1 when no display can be opened,\n"
    "2 for a usage error.\n";

// The key table's rows as the help lists them: the keys in a column, what
// they do beside them, wrapped within a terminal's 80 columns.
constexpr std::size_t keyIndent = 2;
// Counts the keys and their padding but not the indent, so descriptions normally start at column 2
// + 24 = 26.
constexpr std::size_t keyColumnWidth = 24;
constexpr std::size_t lineWidth = 79;

std::string keysJoined(const key_table::KeyRow& row)
{
    std::string keys;
    for (std::size_t i = 0; i < row.keyCount(); ++i)
        keys.append(i == 0 ? "" : ", ").append(row.keys[i]);
    return keys;
}

// Fills each line with as many words as fit. The caller must already have written `column`
// characters on the current line; continuation lines are indented to match, and the text always
// ends with a line break.
void appendWrapped(std::string& text, std::string_view words, std::size_t column)
{
    std::size_t lineLength = column;
    while (!words.empty()) {
        const std::size_t wordEnd = std::min(words.find(' '), words.size());
        const std::string_view word = words.substr(0, wordEnd);
        // The 1 is the space before the word: at length 70 a word of 8 still fits (79), one of 9
        // moves down. The first word on a line is never moved, so an overlong word sticks out
        // instead of leaving a blank line.
        if (lineLength > column && lineLength + 1 + word.size() > lineWidth) {
            text.append("\n").append(column, ' ');
            lineLength = column;
        } else if (lineLength > column) {
            text += ' ';
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
        // The last word has no space after it, so the cut is limited to what is left;
        // remove_prefix beyond the end is undefined.
        words.remove_prefix(std::min(wordEnd + 1, words.size()));
    }
    text += '\n';
}

std::string helpText()
{
    std::string text = std::string(usage).append(helpBeforeKeys);
    for (const key_table::KeyRow& row : key_table::keyRows) {
        std::string keys = keysJoined(row);
        // Keys of 24 characters or more still get one space after them. The description's column
        // is then taken from the real width, so its wrapped lines stay aligned.
        keys.resize(std::max(keys.size() + 1, keyColumnWidth), ' ');
        text.append(keyIndent, ' ').append(keys);
        appendWrapped(text, row.does, keyIndent + keys.size());
    }
    return text.append(helpAfterKeys);
}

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
    // Tested before the single dash, which "--platform" would also match, leaving "-platform".
    if (argument.starts_with("--"))
        return argument.substr(2);
    if (argument.starts_with('-'))
        return argument.substr(1);
    return {};
}

// The result points into the constant table, so it stays valid; null means that the argument is no
// Qt option, as for a word without dashes.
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
        // Plain char may be signed, and a negative value would give a wrong index into the digits
        // below.
        const auto byte = static_cast<unsigned char>(character);
        // The backslash is escaped too, as \x5c, so a typed "\x1b" cannot be mistaken for an
        // escaped control byte.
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

// Starts from a fresh result, so flags gathered before the error are dropped.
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
        // Later arguments are not looked at, but an earlier error wins: "--bogus --help" is a
        // usage error.
        if (wantsHelp || argument == "--version") {
            result.action = wantsHelp ? WindowCommandLine::Action::ShowHelp : WindowCommandLine::Action::ShowVersion;
            return result;
        }
        const QtOptionName* option = qtOptionNamed(argument);
        if (option == nullptr)
            return usageError("unknown argument '" + printable(argument) + "'");
        if (i + 1 == arguments.size())
            return usageError(printable(argument) + " needs a value");
        // Steps over the value unread, so in "-platform --help" the second word is a platform
        // name, not a request for help.
        ++i;
        result.platformGiven = result.platformGiven || option->option == QtOption::Platform;
        result.displayGiven = result.displayGiven || option->option == QtOption::Display;
    }
    return result;
}

std::string_view windowHelpText()
{
    // Built once, on the first call, and kept, because the returned view needs the string to
    // outlive this function.
    static const std::string text = helpText();
    return text;
}

std::string windowVersionText() { return std::string("brevina ") + BREVINA_VERSION + "\n"; }

std::string_view windowUsageText() { return usage; }
