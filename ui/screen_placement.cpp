// SPDX-License-Identifier: MIT
#include "screen_placement.h"

#include <algorithm>

QPoint positionOnOtherScreen(QRect frame, QRect fromScreen, QRect toScreen)
{
    // Step 1: the same offset from the new screen's top-left corner.
    const QPoint offset = frame.topLeft() - fromScreen.topLeft();
    QPoint position = toScreen.topLeft() + offset;

    // Step 2: pulled back so that the right and bottom edges stay on the new
    // screen. QRect's right() is the last column inside, so the frame fits
    // while its left edge is at most right() - width + 1.
    position.setX(std::min(position.x(), toScreen.right() - frame.width() + 1));
    position.setY(std::min(position.y(), toScreen.bottom() - frame.height() + 1));
    return position;
}
