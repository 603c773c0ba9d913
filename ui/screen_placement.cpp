// SPDX-License-Identifier: MIT
#include "screen_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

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

QPoint positionInside(QRect frame, QRect area)
{
    // The left and top edges are applied last, so that they win for a frame
    // larger than the area: its caption and its left edge stay in sight.
    QPoint position = frame.topLeft();
    position.setX(std::max(std::min(position.x(), area.right() - frame.width() + 1), area.left()));
    position.setY(std::max(std::min(position.y(), area.bottom() - frame.height() + 1), area.top()));
    return position;
}

QRect wholeAvailableArea(const QScreen& screen)
{
    const QRect area = screen.availableGeometry();
    const qreal ratio = screen.devicePixelRatio();
    if (ratio == std::floor(ratio))
        return area;
    return area.adjusted(0, 0, -1, -1);
}

QPoint placeOnScreen(QPoint designed, QSize frameSize)
{
    QScreen* screen = QGuiApplication::screenAt(designed);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return designed;
    return positionInside(QRect(designed, frameSize), wholeAvailableArea(*screen));
}
