// SPDX-License-Identifier: MIT
// Which of Qt's window-system plugins draws the windows.
#pragma once

// On a Wayland desktop, asks Qt for XWayland (the xcb plugin) before native
// Wayland. The skinned window is designed for a place of its own that the
// program sets and the title strip drags; a native Wayland window cannot
// place itself, and its moves are the compositor's. Without XWayland the
// program still starts, on Qt's Wayland plugin. A platform the user names
// (QT_QPA_PLATFORM, -platform) wins. Call it before the application object
// is created.
void preferXWaylandOnWayland();
