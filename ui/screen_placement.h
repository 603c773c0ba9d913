// SPDX-License-Identifier: MIT
// Where a window goes so that the user sees all of it: on the screen it
// belongs to, and when it follows another window onto another screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

// The top-left corner for a window whose frame is `frame` on the screen
// `fromScreen` when it moves to `toScreen`: at the same offset from the new
// screen's top-left corner, pulled back left and up so that its right and
// bottom edges stay on that screen. Example: a 400 x 300 frame at (1800, 900)
// on a 1920 x 1080 screen at (0, 0) goes to (2544, 468) on a 1024 x 768
// screen at (1920, 0).
QPoint positionOnOtherScreen(QRect frame, QRect fromScreen, QRect toScreen);

// The top-left corner that keeps `frame` inside `area`: its own when it fits,
// otherwise moved just inside, left and up before right and down, so that a
// frame larger than the area shows its top-left corner with the caption.
// Example: a 584 x 240 frame at (964, 380) in a 1024 x 768 area at (0, 0)
// goes to (440, 380).
QPoint positionInside(QRect frame, QRect area);

// The screen's available area in logical pixels, as far as it lies on whole
// device pixels. At a fractional scale Qt rounds the area's size to the
// nearest logical pixel, which may reach past the last device pixel: at
// 150 % a 1024-pixel screen is 683 logical pixels wide, and a window placed
// flush with that edge loses its last device column. There the area ends one
// logical pixel earlier.
QRect wholeAvailableArea(const QScreen& screen);

// Where a window of `frameSize` designed at `designed` goes when it opens:
// there when the whole frame fits the available area of the screen that
// holds `designed` (the primary screen when none does), otherwise just inside
// that area (wholeAvailableArea).
QPoint placeOnScreen(QPoint designed, QSize frameSize);
