// SPDX-License-Identifier: MIT
// Small illustrations shared by several pictures: coins, stacks of coins,
// Brevina's logo and a pocket calculator.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace skin {

// Brevina's two-line slogan, in capitals.
QStringList sloganLines();

struct Metal {
    QColor light;
    QColor dark;
};
Metal gold();
Metal silver();

// A coin seen from the front, lit from the upper left, with an embossed
// mark ("€", "Sk") in its centre.
void drawCoin(QPainter& painter, QPointF centre, qreal radius, const Metal& metal, const QString& mark);

// A stack of coins seen slightly from above; base is the centre of the
// lowest coin's bottom edge.
void drawCoinStack(QPainter& painter, QPointF base, qreal radius, int coins, const Metal& metal);

// Brevina's logo: a navy disc in a gold ring carrying a white euro sign.
void drawLogo(QPainter& painter, QPointF centre, qreal radius);

// A pocket calculator lying in frame (upright), its display showing text.
void drawPocketCalculator(QPainter& painter, const QRectF& frame, const QString& display);

}  // namespace skin
