// SPDX-License-Identifier: MIT
// What a screen reader tells about the windows and their controls. A window
// is announced by its name with a sentence on what it is for. A control that
// shows a hint is announced by that hint, and a short sentence says what it
// does. A hinted picture is presented as a button that accessibility tools
// can press; a picture without a hint is decoration, left out of what
// assistive technology sees. Text that a picture shows is there as
// ReadableText (readable_text.h).
#pragma once

#include <QString>

class QWidget;

namespace screen_reader {

// Gives the control its accessible name (its hint) and description; a screen
// reader hears of each that changed, and reads out a new description of the
// control that has the focus.
void describe(QWidget* control, const QString& name, const QString& description);

// Presents a top-level window as a window (a frame, to AT-SPI) with its
// name and description, its decoration left out of its children.
void describeWindow(QWidget* window, const QString& name, const QString& description);

}  // namespace screen_reader
