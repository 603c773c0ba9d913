// SPDX-License-Identifier: MIT
// The program icon for the desktop's icon theme, one design per size: the
// upright calculator of the 32-pixel icon with its light blue body, grey
// display and navy euro sign, each drawn with the detail its size can carry.
// At 16 and 24 pixels the shapes sit on whole pixels and the euro sign is
// drawn with strokes of whole pixels, so that it stays a euro sign and not a
// blur; from 48 pixels on the body gets a shadow and a highlight, and from
// 128 pixels the display shows the conversion rate and a row of keys sits
// under the euro sign. Unlike the 32-pixel icon, these have soft edges: the
// icon theme blends them.
#include "pictures.h"
#include "skin_canvas.h"
#include "skin_colours.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <span>

namespace skin {
namespace {

const QColor displayDigits(0x2b, 0x33, 0x3d);
const QColor keyFace(0xf4, 0xf8, 0xfc);
const QColor shadow(0x00, 0x1a, 0x33, 0x70);
const QColor highlight(0xff, 0xff, 0xff, 0x8c);

// Every length of one size's design, in its own pixels. Rectangles whose
// outline is an odd number of pixels wide sit on pixel centres (x.5), so that
// the outline covers whole pixels.
struct IconDesign {
    int size;
    QRectF body;
    qreal outline;
    qreal bodyRadius;
    QRectF display;
    qreal displayEdge;  // 0: the display is a plain band without a frame
    QRectF euroBox;  // the euro sign's height and its place
    qreal euroStroke;  // the width of its curve
    qreal euroBar;  // the height of each of its two bars
    qreal euroBarGap;  // the room between them
    qreal shadowBlur;  // 0: no shadow
    bool highlight;
    bool rateOnDisplay;
    bool keyRow;
};

const IconDesign designs[] = {
    {16, {2.5, 0.5, 11, 15}, 1, 2, {4, 2, 8, 3}, 0, {4, 6.5, 8, 7.5}, 1.5, 1, 1, 0, false, false, false},
    {24, {4.5, 0.5, 15, 23}, 1, 2.5, {6.5, 2.5, 11, 5}, 1, {6, 9.5, 12, 11}, 2, 1.5, 1.5, 0, false, false, false},
    {48, {9.5, 2.5, 29, 43}, 1, 5, {12.5, 6.5, 23, 11}, 1, {13, 21, 22, 20}, 3.5, 2.5, 3, 1.5, true, false, false},
    {64, {12, 3, 40, 57}, 2, 7, {16.5, 8.5, 31, 15}, 1, {17, 28, 30, 26}, 4.5, 3, 4, 2, true, false, false},
    {128, {25, 6, 78, 114}, 3, 12, {33, 15, 62, 26}, 2, {38, 48, 52, 44}, 8, 5.5, 7, 4, true, true, true},
    {256, {50, 12, 156, 228}, 5, 24, {66, 30, 124, 52}, 3, {76, 96, 104, 88}, 15, 10.5, 14, 8, true, true, true},
};

// The sizes a web app's manifest needs for the page to be installed (a
// home-screen icon and a splash screen): the 256-pixel design scaled.
const IconDesign webAppDesigns[] = {
    {192, {38, 9, 116, 171}, 4, 18, {50, 22, 92, 40}, 2, {57, 72, 78, 66}, 11, 8, 10.5, 6, true, true, true},
    {512, {100, 24, 312, 456}, 10, 48, {132, 60, 248, 104}, 6, {152, 192, 208, 176}, 30, 21, 28, 16, true, true, true},
};

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void drawBody(QPainter& painter, const IconDesign& design)
{
    const QPainterPath body = roundedRect(design.body, design.bodyRadius);
    if (design.shadowBlur > 0) {
        drawSoftShadow(painter, body, QPointF(0, design.shadowBlur * 0.75), design.shadowBlur, shadow);
    }
    QLinearGradient light(design.body.topLeft(), design.body.bottomRight());
    light.setColorAt(0.0, iconBodyTop);
    light.setColorAt(1.0, iconBodyBottom);
    painter.setBrush(light);
    painter.setPen(QPen(iconOutline, design.outline));
    painter.drawPath(body);
    if (!design.highlight)
        return;
    // A soft gleam along the upper left, inside the outline.
    const qreal inset = design.outline * 1.5;
    const QRectF inner = design.body.adjusted(inset, inset, -inset, -inset);
    QLinearGradient gleam(inner.topLeft(), inner.topLeft() + QPointF(inner.width() * 0.6, 0));
    gleam.setColorAt(0.0, highlight);
    gleam.setColorAt(1.0, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gleam);
    painter.drawPath(roundedRect(QRectF(inner.left(), inner.top(), inner.width() * 0.6, inner.height()),
                                 design.bodyRadius - inset / 2));
}

void drawDisplay(QPainter& painter, const IconDesign& design)
{
    QLinearGradient light(0, design.display.top(), 0, design.display.bottom());
    light.setColorAt(0.0, iconDisplayTop);
    light.setColorAt(1.0, iconDisplayBottom);
    painter.setBrush(light);
    if (design.displayEdge > 0) {
        painter.setPen(QPen(iconDisplayEdge, design.displayEdge));
        const qreal radius = design.display.height() / 6;
        painter.drawRoundedRect(design.display, radius, radius);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(iconDisplayBottom);
        painter.drawRect(design.display);
    }
    if (!design.rateOnDisplay)
        return;
    // The conversion rate, right-aligned as a calculator shows a number.
    const QString rate = QStringLiteral("30,126");
    const qreal margin = design.display.height() * 0.22;
    const QFont font =
        fittingFont({rate}, true, int(design.display.height() * 0.62), design.display.width() - 2 * margin);
    const qreal baseline = design.display.bottom() - margin * 1.2;
    drawTextFromInk(painter, design.display.right() - margin - inkWidth(rate, font), baseline, rate, font,
                    displayDigits);
}

// The euro sign as strokes: a circle open to the right and two bars
// crossing its left side, the upper one reaching a little further left.
void drawEuroSign(QPainter& painter, const IconDesign& design)
{
    const QRectF& box = design.euroBox;
    const qreal stroke = design.euroStroke;
    const qreal radius = (box.height() - stroke) / 2;
    const QPointF centre(box.right() - stroke / 2 - radius, box.center().y());
    constexpr qreal openAngle = 50;  // degrees left open either side of east
    QPainterPath curve;
    const QRectF circle(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    curve.arcMoveTo(circle, openAngle);
    curve.arcTo(circle, openAngle, 360 - 2 * openAngle);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(iconEuroNavy, stroke, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(curve);

    // The bars around the centre, their edges on whole pixels.
    const qreal bar = design.euroBar;
    const qreal barRight = centre.x() + radius * 0.3;
    const qreal upperTop = std::round(centre.y() - design.euroBarGap / 2 - bar);
    const qreal lowerTop = std::round(centre.y() + design.euroBarGap / 2);
    const qreal lowerLeft = box.left() + stroke * 0.4;
    painter.setPen(Qt::NoPen);
    painter.setBrush(iconEuroNavy);
    painter.drawRect(QRectF(box.left(), upperTop, barRight - box.left(), bar));
    painter.drawRect(QRectF(lowerLeft, lowerTop, barRight - lowerLeft, bar));
}

void drawKeyRow(QPainter& painter, const IconDesign& design)
{
    constexpr int keys = 4;
    const qreal left = design.display.left();
    const qreal width = design.display.width();
    const qreal gap = width * 0.06;
    const qreal key = (width - gap * (keys - 1)) / keys;
    const qreal top = design.body.bottom() - design.outline - key * 0.75 - width * 0.08;
    painter.setPen(QPen(iconDisplayEdge, design.displayEdge));
    painter.setBrush(keyFace);
    for (int i = 0; i < keys; ++i) {
        const QRectF face(left + i * (key + gap), top, key, key * 0.75);
        painter.drawRoundedRect(face, key * 0.15, key * 0.15);
    }
}

const IconDesign* designIn(std::span<const IconDesign> table, int size)
{
    for (const IconDesign& design : table) {
        if (design.size == size)
            return &design;
    }
    return nullptr;
}

const IconDesign* designFor(int size)
{
    if (const IconDesign* design = designIn(designs, size))
        return design;
    return designIn(webAppDesigns, size);
}

QList<int> sizesOf(std::span<const IconDesign> table)
{
    QList<int> sizes;
    for (const IconDesign& design : table)
        sizes.append(design.size);
    return sizes;
}

}  // namespace

QList<int> themeIconSizes() { return sizesOf(designs); }

QList<int> webAppIconSizes() { return sizesOf(webAppDesigns); }

QImage drawThemeIcon(int size)
{
    const IconDesign* design = designFor(size);
    if (design == nullptr)
        return {};
    QImage image = makeCanvas(QSize(size, size), 1, Qt::transparent, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    beginLogicalPainting(painter, 1);
    drawBody(painter, *design);
    drawDisplay(painter, *design);
    drawEuroSign(painter, *design);
    if (design->keyRow)
        drawKeyRow(painter, *design);
    return image;
}

}  // namespace skin
