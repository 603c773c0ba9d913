// SPDX-License-Identifier: MIT
#include "motifs.h"

#include "shared_texts.h"
#include "skin_canvas.h"
#include "skin_colours.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace skin {
namespace {

// The light falls from the upper left: highlights sit a third of the way
// from the centre towards that corner.
constexpr qreal highlightShift = 0.35;
// A coin's rim is an eighth of its radius wide.
constexpr qreal rimShare = 0.12;
// Seen slightly from above, a coin's face is an ellipse this flat.
constexpr qreal stackTilt = 0.38;
constexpr qreal coinThicknessShare = 0.22;

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// Draws text centred on centre by its ink, so that marks sit truly in the
// middle of coins and badges.
void drawCentredMark(QPainter& painter, QPointF centre, const QString& mark, const QFont& font, const QColor& colour)
{
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(mark);
    drawText(painter, centre - ink.center(), mark, font, colour);
}

}  // namespace

QStringList sloganLines() { return sharedTexts::about::slogan(); }

Metal gold() { return {goldLight, goldDark}; }
Metal silver() { return {silverLight, silverDark}; }

void drawCoin(QPainter& painter, QPointF centre, qreal radius, const Metal& metal, const QString& mark)
{
    const QPointF highlight = centre - QPointF(radius, radius) * highlightShift;
    QRadialGradient body(centre, radius, highlight);
    body.setColorAt(0.0, metal.light);
    body.setColorAt(1.0, metal.dark);
    painter.fillPath(ellipse(centre, radius, radius), body);

    // The rim: lit on the lower right, in its own shade on the upper left,
    // so the face looks sunk inside it.
    const qreal face = radius * (1 - rimShare);
    QRadialGradient sunk(centre, face, centre + (centre - highlight));
    sunk.setColorAt(0.0, metal.light);
    sunk.setColorAt(1.0, mixColours(metal.light, metal.dark, 0.55));
    painter.fillPath(ellipse(centre, face, face), sunk);

    QFont font = skinFont(std::max(6, int(std::lround(radius * 1.15))), true);
    const QPointF emboss(0.5, 0.5);
    drawCentredMark(painter, centre + emboss, mark, font, metal.light.lighter(110));
    drawCentredMark(painter, centre, mark, font, metal.dark.darker(115));
}

void drawCoinStack(QPainter& painter, QPointF base, qreal radius, int coins, const Metal& metal)
{
    const qreal ry = radius * stackTilt;
    const qreal thickness = radius * coinThicknessShare;
    QLinearGradient edge(base.x() - radius, 0, base.x() + radius, 0);
    edge.setColorAt(0.0, metal.dark);
    edge.setColorAt(0.3, metal.light);
    edge.setColorAt(1.0, metal.dark.darker(120));
    for (int coin = 0; coin < coins; ++coin) {
        // Step 1: the coin's edge band, from its bottom to its top face.
        const QPointF bottom = base - QPointF(0, coin * thickness);
        const QPointF top = bottom - QPointF(0, thickness);
        QPainterPath band = ellipse(bottom, radius, ry);
        band.addRect(QRectF(top.x() - radius, top.y(), 2 * radius, thickness));
        painter.fillPath(band.simplified(), edge);
        // Step 2: a dark seam under it, then its top face.
        painter.setPen(QPen(metal.dark.darker(140), 0.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(bottom.x() - radius, bottom.y() - ry, 2 * radius, 2 * ry), 180 * 16, 180 * 16);
        QLinearGradient faceLight(top.x() - radius, top.y() - ry, top.x() + radius, top.y() + ry);
        faceLight.setColorAt(0.0, metal.light.lighter(108));
        faceLight.setColorAt(1.0, mixColours(metal.light, metal.dark, 0.5));
        painter.fillPath(ellipse(top, radius, ry), faceLight);
    }
}

void drawLogo(QPainter& painter, QPointF centre, qreal radius)
{
    drawSoftShadow(painter, ellipse(centre, radius, radius), QPointF(0.8, 1.2), radius * 0.12,
                   QColor(0, 0x20, 0x40, 110));
    drawCoin(painter, centre, radius, gold(), QString());
    const qreal inner = radius * 0.78;
    QRadialGradient inlay(centre, inner, centre - QPointF(inner, inner) * highlightShift);
    inlay.setColorAt(0.0, QColor(0x1a, 0x5c, 0x9e));
    inlay.setColorAt(1.0, navy);
    painter.fillPath(ellipse(centre, inner, inner), inlay);
    const QFont font = skinFont(std::max(6, int(std::lround(radius * 1.15))), true);
    drawCentredMark(painter, centre, QStringLiteral("€"), font, white);
}

void drawPocketCalculator(QPainter& painter, const QRectF& frame, const QString& display)
{
    const qreal unit = frame.width() / 12;  // the key grid's pitch is 3 units
    QPainterPath body;
    body.addRoundedRect(frame, unit * 1.2, unit * 1.2);
    drawSoftShadow(painter, body, QPointF(unit * 0.6, unit * 0.9), unit * 0.8, QColor(0x40, 0x30, 0, 120));
    QLinearGradient shell(frame.topLeft(), frame.bottomRight());
    shell.setColorAt(0.0, QColor(0x5b, 0x6c, 0x80));
    shell.setColorAt(1.0, QColor(0x25, 0x2f, 0x3c));
    painter.fillPath(body, shell);

    const QRectF screen(frame.left() + unit, frame.top() + unit, frame.width() - 2 * unit, unit * 3);
    QPainterPath screenPath;
    screenPath.addRoundedRect(screen, unit * 0.5, unit * 0.5);
    painter.fillPath(screenPath, QColor(0xc9, 0xd8, 0xc0));
    QFont digits = skinFont(std::max(5, int(std::lround(unit * 2.2))), true);
    // Narrow the digits until they fit the display.
    for (int stretch = 100; stretch > 50; stretch -= 5) {
        digits.setStretch(stretch);
        if (QFontMetricsF(digits).tightBoundingRect(display).width() <= screen.width() - unit)
            break;
    }
    const QRectF ink = QFontMetricsF(digits).tightBoundingRect(display);
    drawText(painter, QPointF(screen.right() - unit * 0.5 - ink.right(), screen.center().y() - ink.center().y()),
             display, digits, QColor(0x22, 0x2a, 0x22));

    // Four rows of four keys; the last column in orange for the operations.
    const qreal keysTop = screen.bottom() + unit;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QRectF key(frame.left() + unit + column * unit * 2.6, keysTop + row * unit * 2.2, unit * 2,
                             unit * 1.5);
            QPainterPath keyPath;
            keyPath.addRoundedRect(key, unit * 0.4, unit * 0.4);
            painter.fillPath(keyPath, column == 3 ? QColor(0xf2, 0x8c, 0x1c) : QColor(0xe9, 0xee, 0xf3));
        }
    }
}

}  // namespace skin
