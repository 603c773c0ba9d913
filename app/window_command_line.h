// SPDX-License-Identifier: MIT
// The arguments of the window program:
//   brevina [-h | --help] [--version] [-platform NAME] [-display NAME] [-session ID]
// Read before the application object exists, so that --help, --version and a
// usage error need no display.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct WindowCommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, UsageError };

    Action action = Action::Run;
    // A window system was named, with -platform; then the platform plugin
    // decides whether it can start.
    bool platformGiven = false;
    // An X display was named, with -display.
    bool displayGiven = false;
    std::string error;  // for UsageError: what was wrong
};

// Qt's own options are kept for Qt, with one dash or two and their value as
// the next argument: -platform chooses the window system (as QT_QPA_PLATFORM
// does), -display the X display, and -session is how a session manager
// restores the program. Every other argument is a usage error. -h, --help
// and --version take effect as soon as they are read.
WindowCommandLine parseWindowCommandLine(std::span<const char* const> arguments);

// The full help text (for --help), the version line (for --version) and the
// one-line reminder shown after a usage error.
std::string_view windowHelpText();
std::string windowVersionText();
std::string_view windowUsageText();
