// The program icon: an upright calculator with a light blue body, a grey
// display and a large navy euro sign. Its alpha is on or off only, so its
// edge pixels take the outline's own colour instead of a blend.
#include "Pictures.h"
#include "SkinCanvas.h"
#include "SkinColours.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace skin {
namespace {

constexpr QSize kIconSize{32, 32};
const QRectF kBody(5.5, 1.5, 21, 29);  // outline centred on pixel centres
constexpr qreal kBodyRadius = 3.5;
const QRectF kDisplay(8.5, 4.5, 15, 7);
constexpr qreal kDisplayRadius = 1.5;
const QRectF kEuroBox(8, 13, 16, 15.5);  // where the euro sign is centred
constexpr int kEuroPixelSize = 19;

const QColor kOutline(0x12, 0x33, 0x5c);
const QColor kBodyTop(0xe4, 0xf4, 0xff);
const QColor kBodyBottom(0x7f, 0xc4, 0xff);
const QColor kDisplayTop(0xe8, 0xeb, 0xee);
const QColor kDisplayBottom(0xa9, 0xb0, 0xb8);
const QColor kDisplayEdge(0x5d, 0x68, 0x75);
const QColor kEuroNavy(0x0a, 0x25, 0x50);

// A pixel at least half covered becomes opaque, the rest fully clear.
constexpr int kAlphaThreshold = 128;

void drawCalculator(QPainter& painter)
{
    QPainterPath body;
    body.addRoundedRect(kBody, kBodyRadius, kBodyRadius);
    QLinearGradient bodyLight(kBody.topLeft(), kBody.bottomRight());
    bodyLight.setColorAt(0.0, kBodyTop);
    bodyLight.setColorAt(1.0, kBodyBottom);
    painter.setBrush(bodyLight);
    painter.setPen(QPen(kOutline, 1));
    painter.drawPath(body);

    QPainterPath display;
    display.addRoundedRect(kDisplay, kDisplayRadius, kDisplayRadius);
    QLinearGradient displayLight(0, kDisplay.top(), 0, kDisplay.bottom());
    displayLight.setColorAt(0.0, kDisplayTop);
    displayLight.setColorAt(1.0, kDisplayBottom);
    painter.setBrush(displayLight);
    painter.setPen(QPen(kDisplayEdge, 1));
    painter.drawPath(display);

    const QFont font = skinFont(kEuroPixelSize, true);
    const QString euro = QStringLiteral("€");
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(euro);
    drawText(painter, kEuroBox.center() - ink.center(), euro, font, kEuroNavy);
}

// Every pixel becomes either fully opaque, in its own unblended colour, or
// fully transparent.
QImage withOnOffAlpha(const QImage& premultiplied)
{
    QImage image = premultiplied.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qAlpha(pixel) >= kAlphaThreshold
                ? qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), 255) : qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

}  // namespace

QImage drawProgramIcon(int scale)
{
    QImage image = makeCanvas(kIconSize, scale, Qt::transparent,
                              QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        beginLogicalPainting(painter, scale);
        drawCalculator(painter);
    }
    return withOnOffAlpha(image);
}

}  // namespace skin
