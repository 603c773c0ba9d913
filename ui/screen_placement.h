// SPDX-License-Identifier: MIT
// Where a window goes when it follows another window onto another screen.
#pragma once

#include <QPoint>
#include <QRect>

// The top-left corner for a window whose frame is `frame` on the screen
// `fromScreen` when it moves to `toScreen`: at the same offset from the new
// screen's top-left corner, pulled back left and up so that its right and
// bottom edges stay on that screen. Example: a 400 x 300 frame at (1800, 900)
// on a 1920 x 1080 screen at (0, 0) goes to (2544, 468) on a 1024 x 768
// screen at (1920, 0).
QPoint positionOnOtherScreen(QRect frame, QRect fromScreen, QRect toScreen);
