// SPDX-License-Identifier: MIT
// The application-wide cursor. While it is the hand it replaces the cursor of
// every window of the program, the amount fields and the about window
// included; back at the default, each widget shows its own cursor again.
// Setting the cursor it already has does nothing, so Qt's override-cursor
// stack never holds more than one level.
#pragma once

#include <QCursor>

namespace application_cursor {

void setHand();
void setDefault();
bool isHand();

// Our own hand: a white hand with a black outline and a raised index finger;
// Qt's pointing hand stands in when the picture is missing.
const QCursor& hand();

}  // namespace application_cursor
