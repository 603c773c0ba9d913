// The input panel (imgBottom): a sky gradient with two sunken white input
// boxes, their labels and an equals sign between them; the amount fields
// edtSK and edtEURO lie inside the white boxes.
#include "Pictures.h"
#include "SkinCanvas.h"
#include "SkinColours.h"
#include "StripFrame.h"

#include <QPainter>

namespace skin {
namespace {

constexpr QSize kPanelSize{kStripPictureWidth, 52};
constexpr int kPanelPictureTop = 69;
constexpr int kGradientFirstRow = 69;
constexpr int kGradientLastRow = 118;
constexpr int kBottomFrameRow = 119;

// Labels: bold capitals 8 pixels high, on rows 70 to 77.
constexpr qreal kLabelCapHeight = 8;
constexpr qreal kLabelBaseline = 78;
constexpr qreal kCrownLabelLeft = 13;
constexpr qreal kEuroLabelLeft = 166;

// Input boxes: the navy outline's outer edge, and the white field inside.
const QRectF kCrownBoxOutline(6, 81, 125, 32);   // x 6..130, rows 81..112
const QRectF kEuroBoxOutline(160, 81, 125, 32);  // x 160..284
const QRectF kCrownField(10, 84, 116, 26);       // x 10..125, rows 84..109
const QRectF kEuroField(164, 84, 116, 26);       // x 164..279
constexpr qreal kOutlineRadius = 5;
// The bevel between outline and field: in shade at the top left, lit at
// the bottom right, so that the field looks pressed into the panel.
const QColor kBevelShade(0x7d, 0xaf, 0xdc);
const QColor kBevelLight(0xf2, 0xf9, 0xff);

// The equals sign: two bars of three rows, x 137..152, rows 93..101.
const QRectF kEqualsUpperBar(137, 93, 16, 3);
const QRectF kEqualsLowerBar(137, 99, 16, 3);
constexpr qreal kEqualsRadius = 1.2;

// Soft drop shadow under the boxes and the equals sign: light from the
// upper left, a deep navy shade.
const QPointF kShadowOffset(1, 1.5);
constexpr qreal kShadowBlur = 1.5;
const QColor kShadowColour(0x00, 0x24, 0x55, 110);

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void drawInputBox(QPainter& painter, const QRectF& outline, const QRectF& field)
{
    // Step 1: the shadow the raised rim casts on the panel.
    drawSoftShadow(painter, roundedRect(outline, kOutlineRadius), kShadowOffset,
                   kShadowBlur, kShadowColour);
    // Step 2: the navy outline, then the bevel inside it.
    painter.fillPath(roundedRect(outline, kOutlineRadius), kNavy);
    const QRectF bevel = outline.adjusted(1, 1, -1, -1);
    QLinearGradient light(bevel.topLeft(), bevel.bottomRight());
    light.setColorAt(0.0, kBevelShade);
    light.setColorAt(0.45, mixColours(kBevelShade, kBevelLight, 0.6));
    light.setColorAt(1.0, kBevelLight);
    painter.fillPath(roundedRect(bevel, kOutlineRadius - 1), light);
    // Step 3: the white field the amount is typed into.
    fillLogicalRect(painter, field, kWhite);
}

void drawEqualsSign(QPainter& painter)
{
    QPainterPath bars = roundedRect(kEqualsUpperBar, kEqualsRadius);
    bars.addPath(roundedRect(kEqualsLowerBar, kEqualsRadius));
    drawSoftShadow(painter, bars, kShadowOffset, kShadowBlur, kShadowColour);
    painter.fillPath(bars, kNavy);
}

void drawLabels(QPainter& painter)
{
    const QPainterPath crown = textOutline(QStringLiteral("Sk"), true, kLabelCapHeight);
    const QPainterPath euro = textOutline(QStringLiteral("Euro"), true, kLabelCapHeight);
    painter.fillPath(crown.translated(kCrownLabelLeft, kLabelBaseline), kNavy);
    painter.fillPath(euro.translated(kEuroLabelLeft, kLabelBaseline), kNavy);
}

}  // namespace

QImage drawInputPanel(int scale)
{
    QImage image = makeCanvas(kPanelSize, scale, kWhite);
    QPainter painter(&image);
    beginStripPainting(painter, scale, kPanelPictureTop);

    fillVerticalGradient(painter,
                         QRectF(0, kGradientFirstRow, kClientWidth,
                                kGradientLastRow - kGradientFirstRow + 1),
                         kPanelTop, kSky);
    drawLabels(painter);
    drawInputBox(painter, kCrownBoxOutline, kCrownField);
    drawInputBox(painter, kEuroBoxOutline, kEuroField);
    drawEqualsSign(painter);
    drawFrameRow(painter, kBottomFrameRow);
    drawFrameSides(painter, kGradientFirstRow, kBottomFrameRow);
    return image;
}

}  // namespace skin
