// SPDX-License-Identifier: MIT
// What the window program needs before it opens its windows: a display. Qt
// itself ends a program without one with an abort and a page of advice; the
// program says so in one line and exits with status 1 instead.
#pragma once

#include <string>
#include <string_view>

#include "window_command_line.h"

// How a system offers windows: through a display server named in the
// environment (X11 or Wayland, on Linux and the BSDs), or natively, always
// there for a desktop session (Windows, macOS).
enum class WindowSystemKind { DisplayServer, Native };

// The kind of the system the program was built for.
WindowSystemKind hostWindowSystemKind();

// Where the window system would be found: the kind of system, and the
// environment's QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY.
struct DisplayEnvironment {
    WindowSystemKind kind = WindowSystemKind::DisplayServer;
    std::string_view platform;
    std::string_view x11Display;
    std::string_view waylandDisplay;
};

DisplayEnvironment displayEnvironment();

// The one-line reason why no window can open, or empty when one may: the
// system offers windows natively, a display is named in the environment or
// on the command line, or a window system is chosen, which then decides for
// itself.
std::string missingDisplayReason(const WindowCommandLine& commandLine, const DisplayEnvironment& environment);

// While it lives, a fatal message from Qt (its window system failing to
// start) ends the program at once with a one-line message on standard error
// and status 1. Qt's other messages of that time are held and passed on when
// the guard ends; with QT_DEBUG_PLUGINS set they pass at once, to show why
// the window system failed.
class WindowSystemStartGuard {
public:
    WindowSystemStartGuard();
    ~WindowSystemStartGuard();
    WindowSystemStartGuard(const WindowSystemStartGuard&) = delete;
    WindowSystemStartGuard& operator=(const WindowSystemStartGuard&) = delete;
};
