// SPDX-License-Identifier: MIT
// The banner (imgBanner) under the title strip: a collage in a light blue
// frame. A sunny yellow zone with the logo and a pocket calculator, a white
// middle with the slogan, and a deep blue zone with stacks of coins.
#include "motifs.h"
#include "pictures.h"
#include "skin_canvas.h"
#include "skin_colours.h"
#include "strip_frame.h"

#include <QPainter>
#include <QRadialGradient>

namespace skin {
namespace {

constexpr QSize bannerSize{stripPictureWidth, 46};
constexpr int bannerPictureTop = 23;
constexpr int firstRow = 23;
constexpr int lastRow = 68;
constexpr int frameWidth = 2;
// The collage inside the frame, client coordinates.
const QRectF collage(1 + frameWidth, firstRow + frameWidth, clientWidth - 2 - 2 * frameWidth,
                     lastRow - firstRow + 1 - 2 * frameWidth);

// The white middle zone is a slanted band: its edges lean by slant
// pixels from the collage's top to its bottom.
constexpr qreal middleLeftTop = 104;
constexpr qreal middleRightTop = 228;
constexpr qreal slant = 8;

// The largest size up to sloganMaxPixelSize at which both lines fit the
// band with sloganPadding to spare at either end.
constexpr int sloganMaxPixelSize = 11;
constexpr qreal sloganPadding = 6;
constexpr qreal sloganLineHeight = 14;

QPainterPath middleZone()
{
    const qreal top = collage.top();
    const qreal bottom = collage.bottom();
    QPainterPath zone;
    zone.moveTo(middleLeftTop, top);
    zone.lineTo(middleRightTop, top);
    zone.lineTo(middleRightTop - slant, bottom);
    zone.lineTo(middleLeftTop - slant, bottom);
    zone.closeSubpath();
    return zone;
}

// Yellow zone: sunlight in the middle fading to plain banner yellow well
// before the zone's edges; the logo, and a calculator lying tilted.
const QColor sunlitYellow(0xff, 0xe0, 0x4a);
const QPointF sunCentre(56, 44);
constexpr qreal sunRadius = 46;
const QPointF logoCentre(24, 46);
constexpr qreal logoRadius = 15;
const QPointF calculatorCentre(70, 47);
const QRectF calculatorFrame(-11, -15, 22, 27);  // around its centre
constexpr qreal calculatorTilt = -14;

// Blue zone: a glow behind a euro coin that floats before two stacks.
const QColor glowBlue(0x1f, 0x6c, 0xb8);
const QPointF coinCentre(257, 44);
constexpr qreal coinRadius = 12;
constexpr qreal glowRadius = 34;

void drawYellowZone(QPainter& painter)
{
    const QRectF zone(collage.left(), collage.top(), middleLeftTop, collage.height());
    QRadialGradient sun(sunCentre, sunRadius);
    sun.setColorAt(0.0, sunlitYellow);
    sun.setColorAt(1.0, bannerYellow);
    painter.fillRect(zone, sun);
    drawLogo(painter, logoCentre, logoRadius);
    painter.save();
    painter.translate(calculatorCentre);
    painter.rotate(calculatorTilt);
    drawPocketCalculator(painter, calculatorFrame, QStringLiteral("30,126"));
    painter.restore();
}

void drawBlueZone(QPainter& painter)
{
    const QRectF zone(middleRightTop - slant, collage.top(), collage.right() - middleRightTop + slant,
                      collage.height());
    QRadialGradient glow(coinCentre, glowRadius);
    glow.setColorAt(0.0, glowBlue);
    glow.setColorAt(1.0, bannerDeepBlue);
    painter.fillRect(zone, glow);
    drawCoinStack(painter, QPointF(242, 63), 9, 5, gold());
    drawCoinStack(painter, QPointF(275, 65), 8, 8, gold());
    QPainterPath coin;
    coin.addEllipse(coinCentre, coinRadius, coinRadius);
    drawSoftShadow(painter, coin, QPointF(1, 1.5), 1.5, QColor(0, 0, 0, 140));
    drawCoin(painter, coinCentre, coinRadius, gold(), QStringLiteral("€"));
}

void drawMiddleZone(QPainter& painter)
{
    drawSoftShadow(painter, middleZone(), QPointF(0, 0), 2.0, QColor(0, 0x1a, 0x40, 150));
    painter.fillPath(middleZone(), white);
    const qreal room = middleRightTop - middleLeftTop - slant - 2 * sloganPadding;
    const QFont font = fittingFont(sloganLines(), true, sloganMaxPixelSize, room);
    const qreal centreX = (middleLeftTop + middleRightTop - slant) / 2;
    const qreal firstBaseline = collage.center().y() - sloganLineHeight / 2 + 4;
    for (int line = 0; line < sloganLines().size(); ++line) {
        const qreal width = inkWidth(sloganLines()[line], font);
        drawTextFromInk(painter, std::round(centreX - width / 2), firstBaseline + line * sloganLineHeight,
                        sloganLines()[line], font, navy);
    }
}

}  // namespace

QImage drawBanner(int scale)
{
    QImage image = makeCanvas(bannerSize, scale, white);
    QPainter painter(&image);
    beginStripPainting(painter, scale, bannerPictureTop);

    fillLogicalRect(painter, QRectF(1, firstRow, clientWidth - 2, lastRow - firstRow + 1), bannerFrame);
    painter.save();
    painter.setClipRect(collage);
    drawYellowZone(painter);
    drawBlueZone(painter);
    drawMiddleZone(painter);
    painter.restore();
    drawFrameSides(painter, firstRow, lastRow);
    return image;
}

}  // namespace skin
