// SPDX-License-Identifier: MIT
#include "answer_before_windows.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "display_check.h"
#include "window_command_line.h"

namespace {

// Turns the parsed arguments into either an exit status, with the text already written, or an
// empty result that lets the windows open. Parsing comes first, so help, version and usage errors
// are answered even without a display; the Run action alone goes on to the display check.
constexpr int noDisplayStatus = 1;
constexpr int usageErrorStatus = 2;

bool print(std::FILE* stream, std::string_view text)
{
    // The flush makes a failed write of buffered text, such as on a full disk, show up here
    // instead of unnoticed at exit.
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

// Help and version go to standard output; a failed write is an error.
int printAnswer(std::string_view text)
{
    if (print(stdout, text))
        return EXIT_SUCCESS;
    // Read before the next print, whose own writes could change errno.
    const std::string error = std::strerror(errno);
    print(stderr, "brevina: cannot write to standard output: " + error + "\n");
    return EXIT_FAILURE;
}

}  // namespace

std::optional<int> answerBeforeWindows(std::span<const char* const> arguments)
{
    const WindowCommandLine commandLine = parseWindowCommandLine(arguments);
    switch (commandLine.action) {
    case WindowCommandLine::Action::ShowHelp: return printAnswer(windowHelpText());
    case WindowCommandLine::Action::ShowVersion: return printAnswer(windowVersionText());
    case WindowCommandLine::Action::UsageError:
        print(stderr, "brevina: " + commandLine.error + "\n");
        print(stderr, windowUsageText());
        return usageErrorStatus;
    case WindowCommandLine::Action::Run: break;
    }
    const std::string noDisplay = missingDisplayReason(commandLine, displayEnvironment());
    if (!noDisplay.empty()) {
        print(stderr, noDisplay + "\n");
        return noDisplayStatus;
    }
    return std::nullopt;
}
