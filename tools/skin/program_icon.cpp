// SPDX-License-Identifier: MIT
// The program icon: an upright calculator with a light blue body, a grey
// display and a large navy euro sign. Its alpha is on or off only, so its
// edge pixels take the outline's own colour instead of a blend.
#include "pictures.h"
#include "skin_canvas.h"
#include "skin_colours.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace skin {
namespace {

constexpr QSize iconSize{32, 32};
const QRectF bodyRect(5.5, 1.5, 21, 29);  // outline centred on pixel centres
constexpr qreal bodyRadius = 3.5;
const QRectF displayRect(8.5, 4.5, 15, 7);
constexpr qreal displayRadius = 1.5;
const QRectF euroBox(8, 13, 16, 15.5);  // where the euro sign is centred
constexpr int euroPixelSize = 19;

// A pixel at least half covered becomes opaque, the rest fully clear.
constexpr int alphaThreshold = 128;

void drawCalculator(QPainter& painter)
{
    QPainterPath body;
    body.addRoundedRect(bodyRect, bodyRadius, bodyRadius);
    QLinearGradient bodyLight(bodyRect.topLeft(), bodyRect.bottomRight());
    bodyLight.setColorAt(0.0, iconBodyTop);
    bodyLight.setColorAt(1.0, iconBodyBottom);
    painter.setBrush(bodyLight);
    painter.setPen(QPen(iconOutline, 1));
    painter.drawPath(body);

    QPainterPath display;
    display.addRoundedRect(displayRect, displayRadius, displayRadius);
    QLinearGradient displayLight(0, displayRect.top(), 0, displayRect.bottom());
    displayLight.setColorAt(0.0, iconDisplayTop);
    displayLight.setColorAt(1.0, iconDisplayBottom);
    painter.setBrush(displayLight);
    painter.setPen(QPen(iconDisplayEdge, 1));
    painter.drawPath(display);

    const QFont font = skinFont(euroPixelSize, true);
    const QString euro = QStringLiteral("€");
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(euro);
    drawText(painter, euroBox.center() - ink.center(), euro, font, iconEuroNavy);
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
            line[x] = qAlpha(pixel) >= alphaThreshold ? qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), 255)
                                                      : qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

}  // namespace

QImage drawProgramIcon(int scale)
{
    QImage image = makeCanvas(iconSize, scale, Qt::transparent, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        beginLogicalPainting(painter, scale);
        drawCalculator(painter);
    }
    return withOnOffAlpha(image);
}

}  // namespace skin
