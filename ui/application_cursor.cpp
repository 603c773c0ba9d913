// SPDX-License-Identifier: MIT
#include "application_cursor.h"

#include <QGuiApplication>
#include <QPixmap>

namespace application_cursor {
namespace {

// The tip of the index finger, in the 32 x 32 cursor picture.
constexpr int handHotSpotX = 7;
constexpr int handHotSpotY = 1;

QCursor loadHand()
{
    const QPixmap picture(QStringLiteral(":/skin/hand.png"));
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, handHotSpotX, handHotSpotY);
}

}  // namespace

const QCursor& hand()
{
    static const QCursor cursor = loadHand();
    return cursor;
}

void setHand()
{
    if (!isHand())
        QGuiApplication::setOverrideCursor(hand());
}

void setDefault()
{
    if (isHand())
        QGuiApplication::restoreOverrideCursor();
}

bool isHand() { return QGuiApplication::overrideCursor() != nullptr; }

}  // namespace application_cursor
