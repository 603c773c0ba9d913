// SPDX-License-Identifier: MIT
// What the window program answers before any window exists: its help, its
// version, a usage error, or that there is no display to open a window on.
#pragma once

#include <optional>
#include <span>

// The exit status when the program ends here, with its text written to
// standard output or standard error; empty when the windows are to open.
std::optional<int> answerBeforeWindows(std::span<const char* const> arguments);
