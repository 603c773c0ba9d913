// SPDX-License-Identifier: MIT
// Who moves the main window when its title strip is dragged. On a Wayland
// desktop only the compositor does: a native Wayland window cannot place
// itself, and under XWayland the compositor's window manager ignores the
// moves of a mapped window (weston's does), so the drag is handed to the
// compositor. Under an X11 window manager the window moves itself, exactly
// by the pointer's travel.
#pragma once

#include <QStringView>

// Whether a program on Qt's platform `platformName` runs in a Wayland
// session, as WAYLAND_DISPLAY or XDG_SESSION_TYPE tell: natively
// ("wayland", "wayland-egl") or through XWayland ("xcb").
bool compositorMovesWindows(QStringView platformName, QStringView waylandDisplay, QStringView sessionType);

// The same for this program, from its platform and its environment.
bool compositorMovesWindows();
