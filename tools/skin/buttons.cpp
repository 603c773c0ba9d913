// SPDX-License-Identifier: MIT
// The four picture buttons of the title strip: a near-white face in a
// steel-blue bevelled border, with a navy symbol (a yellow spanner on the
// options button). Each is drawn over the very part of the title strip it
// covers, so its anti-aliased rounded corners blend into the strip; the
// four corner pixels are black, the colour the window leaves out.
#include "pictures.h"
#include "skin_canvas.h"
#include "skin_colours.h"
#include "strip_frame.h"

#include <QFontMetricsF>
#include <QPainter>

#include <functional>

namespace skin {
namespace {

constexpr QSize buttonSize{16, 16};
constexpr int buttonTop = 3;  // client row of every button's top edge
constexpr qreal centre = 8;  // the face's centre, in button coordinates

const QRectF border(0, 0, 16, 16);
const QRectF bevelRect(1, 1, 14, 14);
const QRectF faceRect(2, 2, 12, 12);
constexpr qreal borderRadius = 3;
// The bevel: lit at the top left, shaded at the bottom right.
const QColor bevelLit(0xff, 0xff, 0xff);
const QColor bevelShade(0xa9, 0xc6, 0xe3);

using SymbolPainter = std::function<void(QPainter&)>;

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void drawFrame(QPainter& painter)
{
    QLinearGradient steel(0, 0, 0, 16);
    steel.setColorAt(0.0, steelLight);
    steel.setColorAt(1.0, steelDark);
    painter.fillPath(roundedRect(border, borderRadius), steel);

    QLinearGradient bevel(bevelRect.topLeft(), bevelRect.bottomRight());
    bevel.setColorAt(0.0, bevelLit);
    bevel.setColorAt(1.0, bevelShade);
    painter.fillPath(roundedRect(bevelRect, borderRadius - 1), bevel);

    QLinearGradient face(0, faceRect.top(), 0, faceRect.bottom());
    face.setColorAt(0.0, faceTop);
    face.setColorAt(1.0, faceBottom);
    painter.fillPath(roundedRect(faceRect, borderRadius - 2), face);
}

// Marks the four corner pixels (each scale × scale device pixels) with the
// transparent key colour; no other pixel may carry it.
void cutCorners(QImage& image, int scale)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool cornerColumn = x < scale || x >= image.width() - scale;
            const bool cornerRow = y < scale || y >= image.height() - scale;
            if (cornerColumn && cornerRow)
                image.setPixelColor(x, y, transparentKey);
            else if (image.pixelColor(x, y) == transparentKey)
                image.setPixelColor(x, y, QColor(1, 1, 1));
        }
    }
}

QImage drawButton(int scale, const SymbolPainter& symbol)
{
    QImage image = makeCanvas(buttonSize, scale, white);
    {
        QPainter painter(&image);
        beginLogicalPainting(painter, scale);
        painter.save();
        painter.translate(0, -buttonTop);
        fillTitleGradient(painter, 0, buttonSize.width());
        painter.restore();
        drawFrame(painter);
        symbol(painter);
    }
    cutCorners(image, scale);
    return image;
}

void drawCross(QPainter& painter)
{
    constexpr qreal arm = 3;  // half the cross's width
    constexpr qreal stroke = 1.9;
    painter.setPen(QPen(navy, stroke, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(centre - arm, centre - arm), QPointF(centre + arm, centre + arm));
    painter.drawLine(QPointF(centre + arm, centre - arm), QPointF(centre - arm, centre + arm));
}

void drawBar(QPainter& painter)
{
    // In the lower half of the face, like a window sunk to the taskbar.
    painter.fillPath(roundedRect(QRectF(5, 10, 6, 2), 0.5), navy);
}

void drawQuestionMark(QPainter& painter)
{
    constexpr int pixelSize = 12;
    const QFont font = skinFont(pixelSize, true);
    const QString mark = QStringLiteral("?");
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(mark);
    const qreal inkLeft = centre - ink.width() / 2;
    const qreal baseline = centre + ink.height() / 2;
    drawTextFromInk(painter, std::round(inkLeft * 2) / 2, std::round(baseline), mark, font, navy);
}

// A spanner lying along the x axis with its open jaw to the right.
QPainterPath spannerShape()
{
    constexpr qreal handleStart = -6.2;
    constexpr qreal handleHalfWidth = 1.3;
    constexpr qreal headCentre = 3.4;
    constexpr qreal headRadius = 3.1;
    constexpr qreal jawHalfWidth = 1.15;
    QPainterPath handle;
    handle.addRoundedRect(QRectF(handleStart, -handleHalfWidth, headCentre - handleStart, 2 * handleHalfWidth),
                          handleHalfWidth, handleHalfWidth);
    QPainterPath head;
    head.addEllipse(QPointF(headCentre, 0), headRadius, headRadius);
    QPainterPath jaw;
    jaw.addRect(QRectF(headCentre - 0.4, -jawHalfWidth, 2 * headRadius, 2 * jawHalfWidth));
    return handle.united(head).subtracted(jaw);
}

void drawSpanner(QPainter& painter)
{
    painter.save();
    painter.translate(centre - 0.1, centre + 0.1);
    painter.rotate(-45);  // handle to the lower left, jaw to the upper right
    const QPainterPath spanner = spannerShape();
    QLinearGradient metal(0, -3, 0, 3);
    metal.setColorAt(0.0, spannerYellow.lighter(115));
    metal.setColorAt(0.5, spannerYellow);
    metal.setColorAt(1.0, mixColours(spannerYellow, spannerOrange, 0.5));
    painter.fillPath(spanner, metal);
    painter.setPen(QPen(spannerOrange, 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(spanner);
    painter.restore();
}

}  // namespace

QImage drawCloseButton(int scale) { return drawButton(scale, drawCross); }
QImage drawMinimizeButton(int scale) { return drawButton(scale, drawBar); }
QImage drawAboutButton(int scale) { return drawButton(scale, drawQuestionMark); }
QImage drawOptionsButton(int scale) { return drawButton(scale, drawSpanner); }

}  // namespace skin
