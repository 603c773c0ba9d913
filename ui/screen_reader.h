// SPDX-License-Identifier: MIT
// What a screen reader tells about the windows' controls. A control that
// shows a hint is announced by that hint, and a short sentence says what it
// does. A hinted picture is presented as a button that accessibility tools
// can press; a picture without a hint is plain artwork.
#pragma once

#include <QString>

class QWidget;

namespace screenReader {

// Gives the control its accessible name (its hint) and description; a screen
// reader hears of each that changed, and reads out a new description of the
// control that has the focus.
void describe(QWidget* control, const QString& name, const QString& description);

}  // namespace screenReader
