// SPDX-License-Identifier: MIT
// The input panel (imgBottom): a sky gradient with two sunken white input
// boxes, their labels and an equals sign between them; the amount fields
// edtSK and edtEURO lie inside the white boxes.
#include "pictures.h"
#include "skin_canvas.h"
#include "skin_colours.h"
#include "strip_frame.h"

#include <QPainter>

namespace skin {
namespace {

constexpr QSize panelSize{stripPictureWidth, 52};
constexpr int panelPictureTop = 69;
constexpr int gradientFirstRow = 69;
constexpr int gradientLastRow = 118;
constexpr int bottomFrameRow = 119;

// Labels: bold capitals 8 pixels high, on rows 70 to 77.
constexpr qreal labelCapHeight = 8;
constexpr qreal labelBaseline = 78;
constexpr qreal crownLabelLeft = 13;
constexpr qreal euroLabelLeft = 166;

// Input boxes: the navy outline's outer edge, and the white field inside.
const QRectF crownBoxOutline(6, 81, 125, 32);  // x 6..130, rows 81..112
const QRectF euroBoxOutline(160, 81, 125, 32);  // x 160..284
const QRectF crownField(10, 84, 116, 26);  // x 10..125, rows 84..109
const QRectF euroField(164, 84, 116, 26);  // x 164..279
constexpr qreal outlineRadius = 5;
// The bevel between outline and field: in shade at the top left, lit at
// the bottom right, so that the field looks pressed into the panel.
const QColor bevelShade(0x7d, 0xaf, 0xdc);
const QColor bevelLight(0xf2, 0xf9, 0xff);

// The equals sign: two bars of three rows, x 137..152, rows 93..101.
const QRectF equalsUpperBar(137, 93, 16, 3);
const QRectF equalsLowerBar(137, 99, 16, 3);
constexpr qreal equalsRadius = 1.2;

// Soft drop shadow under the boxes and the equals sign: light from the
// upper left, a deep navy shade.
const QPointF shadowOffset(1, 1.5);
constexpr qreal shadowBlur = 1.5;
const QColor shadowColour(0x00, 0x24, 0x55, 110);

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void drawInputBox(QPainter& painter, const QRectF& outline, const QRectF& field)
{
    // Step 1: the shadow the raised rim casts on the panel.
    drawSoftShadow(painter, roundedRect(outline, outlineRadius), shadowOffset, shadowBlur, shadowColour);
    // Step 2: the navy outline, then the bevel inside it.
    painter.fillPath(roundedRect(outline, outlineRadius), navy);
    const QRectF bevel = outline.adjusted(1, 1, -1, -1);
    QLinearGradient light(bevel.topLeft(), bevel.bottomRight());
    light.setColorAt(0.0, bevelShade);
    light.setColorAt(0.45, mixColours(bevelShade, bevelLight, 0.6));
    light.setColorAt(1.0, bevelLight);
    painter.fillPath(roundedRect(bevel, outlineRadius - 1), light);
    // Step 3: the white field the amount is typed into.
    fillLogicalRect(painter, field, white);
}

void drawEqualsSign(QPainter& painter)
{
    QPainterPath bars = roundedRect(equalsUpperBar, equalsRadius);
    bars.addPath(roundedRect(equalsLowerBar, equalsRadius));
    drawSoftShadow(painter, bars, shadowOffset, shadowBlur, shadowColour);
    painter.fillPath(bars, navy);
}

void drawLabels(QPainter& painter)
{
    const QPainterPath crown = textOutline(QStringLiteral("Sk"), true, labelCapHeight);
    const QPainterPath euro = textOutline(QStringLiteral("Euro"), true, labelCapHeight);
    painter.fillPath(crown.translated(crownLabelLeft, labelBaseline), navy);
    painter.fillPath(euro.translated(euroLabelLeft, labelBaseline), navy);
}

}  // namespace

QImage drawInputPanel(int scale)
{
    QImage image = makeCanvas(panelSize, scale, white);
    QPainter painter(&image);
    beginStripPainting(painter, scale, panelPictureTop);

    fillVerticalGradient(painter, QRectF(0, gradientFirstRow, clientWidth, gradientLastRow - gradientFirstRow + 1),
                         panelTop, sky);
    drawLabels(painter);
    drawInputBox(painter, crownBoxOutline, crownField);
    drawInputBox(painter, euroBoxOutline, euroField);
    drawEqualsSign(painter);
    drawFrameRow(painter, bottomFrameRow);
    drawFrameSides(painter, gradientFirstRow, bottomFrameRow);
    return image;
}

}  // namespace skin
