// SPDX-License-Identifier: MIT
#include "compositor_move.h"

#include <QGuiApplication>
#include <QString>

// Decides from its three strings alone; the overload without arguments reads them afresh at each
// call.
bool compositorMovesWindows(QStringView platformName, QStringView waylandDisplay, QStringView sessionType)
{
    // Any one sign is enough: "xcb" with a display of "wayland-0" gives true.
    return platformName.startsWith(u"wayland") || !waylandDisplay.isEmpty() || sessionType == u"wayland";
}

bool compositorMovesWindows()
{
    // An unset variable arrives empty and counts as no sign; the temporary strings live until the
    // call returns, so the views stay valid.
    return compositorMovesWindows(QGuiApplication::platformName(), qEnvironmentVariable("WAYLAND_DISPLAY"),
                                  qEnvironmentVariable("XDG_SESSION_TYPE"));
}
