// SPDX-License-Identifier: MIT
#include "display_platform.h"

#include <QByteArray>
#include <QtGlobal>

void preferXWaylandOnWayland()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    const bool waylandDesktop =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    // Without DISPLAY there is no XWayland to try, and Qt would only warn
    // that it cannot connect before it falls back.
    if (waylandDesktop && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
}
