// The banner (imgBanner) under the title strip: a collage in a light blue
// frame. A sunny yellow zone with the logo and a pocket calculator, a white
// middle with the slogan, and a deep blue zone with stacks of coins.
#include "Motifs.h"
#include "Pictures.h"
#include "SkinCanvas.h"
#include "SkinColours.h"
#include "StripFrame.h"

#include <QPainter>
#include <QRadialGradient>

namespace skin {
namespace {

constexpr QSize kBannerSize{kStripPictureWidth, 46};
constexpr int kBannerPictureTop = 23;
constexpr int kFirstRow = 23;
constexpr int kLastRow = 68;
constexpr int kFrameWidth = 2;
// The collage inside the frame, client coordinates.
const QRectF kCollage(1 + kFrameWidth, kFirstRow + kFrameWidth,
                      kClientWidth - 2 - 2 * kFrameWidth, kLastRow - kFirstRow + 1 - 2 * kFrameWidth);

// The white middle zone is a slanted band: its edges lean by kSlant
// pixels from the collage's top to its bottom.
constexpr qreal kMiddleLeftTop = 104;
constexpr qreal kMiddleRightTop = 228;
constexpr qreal kSlant = 8;

// The largest size up to kSloganMaxPixelSize at which both lines fit the
// band with kSloganPadding to spare at either end.
constexpr int kSloganMaxPixelSize = 11;
constexpr qreal kSloganPadding = 6;
constexpr qreal kSloganLineHeight = 14;

QPainterPath middleZone()
{
    const qreal top = kCollage.top();
    const qreal bottom = kCollage.bottom();
    QPainterPath zone;
    zone.moveTo(kMiddleLeftTop, top);
    zone.lineTo(kMiddleRightTop, top);
    zone.lineTo(kMiddleRightTop - kSlant, bottom);
    zone.lineTo(kMiddleLeftTop - kSlant, bottom);
    zone.closeSubpath();
    return zone;
}

// Yellow zone: sunlight in the middle fading to plain banner yellow well
// before the zone's edges; the logo, and a calculator lying tilted.
const QColor kSunlitYellow(0xff, 0xe0, 0x4a);
const QPointF kSunCentre(56, 44);
constexpr qreal kSunRadius = 46;
const QPointF kLogoCentre(24, 46);
constexpr qreal kLogoRadius = 15;
const QPointF kCalculatorCentre(70, 47);
const QRectF kCalculatorFrame(-11, -15, 22, 27);  // around its centre
constexpr qreal kCalculatorTilt = -14;

// Blue zone: a glow behind a euro coin that floats before two stacks.
const QColor kGlowBlue(0x1f, 0x6c, 0xb8);
const QPointF kCoinCentre(257, 44);
constexpr qreal kCoinRadius = 12;
constexpr qreal kGlowRadius = 34;

void drawYellowZone(QPainter& painter)
{
    const QRectF zone(kCollage.left(), kCollage.top(), kMiddleLeftTop, kCollage.height());
    QRadialGradient sun(kSunCentre, kSunRadius);
    sun.setColorAt(0.0, kSunlitYellow);
    sun.setColorAt(1.0, kBannerYellow);
    painter.fillRect(zone, sun);
    drawLogo(painter, kLogoCentre, kLogoRadius);
    painter.save();
    painter.translate(kCalculatorCentre);
    painter.rotate(kCalculatorTilt);
    drawPocketCalculator(painter, kCalculatorFrame, QStringLiteral("30,126"));
    painter.restore();
}

void drawBlueZone(QPainter& painter)
{
    const QRectF zone(kMiddleRightTop - kSlant, kCollage.top(),
                      kCollage.right() - kMiddleRightTop + kSlant, kCollage.height());
    QRadialGradient glow(kCoinCentre, kGlowRadius);
    glow.setColorAt(0.0, kGlowBlue);
    glow.setColorAt(1.0, kBannerDeepBlue);
    painter.fillRect(zone, glow);
    drawCoinStack(painter, QPointF(242, 63), 9, 5, gold());
    drawCoinStack(painter, QPointF(275, 65), 8, 8, gold());
    QPainterPath coin;
    coin.addEllipse(kCoinCentre, kCoinRadius, kCoinRadius);
    drawSoftShadow(painter, coin, QPointF(1, 1.5), 1.5, QColor(0, 0, 0, 140));
    drawCoin(painter, kCoinCentre, kCoinRadius, gold(), QStringLiteral("€"));
}

void drawMiddleZone(QPainter& painter)
{
    drawSoftShadow(painter, middleZone(), QPointF(0, 0), 2.0, QColor(0, 0x1a, 0x40, 150));
    painter.fillPath(middleZone(), kWhite);
    const qreal room = kMiddleRightTop - kMiddleLeftTop - kSlant - 2 * kSloganPadding;
    const QFont font = fittingFont(sloganLines(), true, kSloganMaxPixelSize, room);
    const qreal centreX = (kMiddleLeftTop + kMiddleRightTop - kSlant) / 2;
    const qreal firstBaseline = kCollage.center().y() - kSloganLineHeight / 2 + 4;
    for (int line = 0; line < sloganLines().size(); ++line) {
        const qreal width = inkWidth(sloganLines()[line], font);
        drawTextFromInk(painter, std::round(centreX - width / 2), firstBaseline + line * kSloganLineHeight,
                        sloganLines()[line], font, kNavy);
    }
}

}  // namespace

QImage drawBanner(int scale)
{
    QImage image = makeCanvas(kBannerSize, scale, kWhite);
    QPainter painter(&image);
    beginStripPainting(painter, scale, kBannerPictureTop);

    fillLogicalRect(painter, QRectF(1, kFirstRow, kClientWidth - 2, kLastRow - kFirstRow + 1), kBannerFrame);
    painter.save();
    painter.setClipRect(kCollage);
    drawYellowZone(painter);
    drawBlueZone(painter);
    drawMiddleZone(painter);
    painter.restore();
    drawFrameSides(painter, kFirstRow, kLastRow);
    return image;
}

}  // namespace skin
