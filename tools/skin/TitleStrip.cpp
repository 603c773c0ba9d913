// The title strip (imgTop): the window's top frame, a sky gradient and the
// product name; the picture buttons sit on its right, over plain gradient.
#include "Pictures.h"
#include "SkinCanvas.h"
#include "SkinColours.h"
#include "StripFrame.h"

#include <QFontMetricsF>
#include <QPainter>

namespace skin {
namespace {

constexpr QSize kTitleSize{kStripPictureWidth, 24};
constexpr int kTitlePictureTop = -1;
constexpr int kTopFrameRow = 0;
constexpr int kBottomFrameRow = 21;
constexpr int kUnderlineRow = 22;

// The product name: capitals 11 pixels high (DejaVu Sans Bold capitals are
// 0.73 em), widened into an extended logotype and spread by letter spacing
// from client x 5 to x 134.
const QString kProductName = QStringLiteral("BREVINA");
constexpr int kNamePixelSize = 15;
constexpr int kNameStretch = 150;   // per cent of the normal width
constexpr qreal kNameLeft = 5;
constexpr qreal kNameRight = 135;  // just past the last inked column
constexpr qreal kNameBaseline = 16; // capitals on rows 5 to 15
// A faint light edge under the letters lifts them off the gradient.
constexpr int kNameHighlightAlpha = 110;

void drawProductName(QPainter& painter)
{
    QFont font = skinFont(kNamePixelSize, true);
    font.setStretch(kNameStretch);
    const auto gaps = qreal(kProductName.size() - 1);
    const qreal spacing = (kNameRight - kNameLeft - inkWidth(kProductName, font)) / gaps;
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    const qreal bearing = QFontMetricsF(font).tightBoundingRect(kProductName).left();
    const QPointF origin(kNameLeft - bearing, kNameBaseline);
    drawText(painter, origin + QPointF(0, 1), kProductName, font,
             QColor(255, 255, 255, kNameHighlightAlpha));
    drawText(painter, origin, kProductName, font, kNavy);
}

}  // namespace

QImage drawTitleStrip(int scale)
{
    QImage image = makeCanvas(kTitleSize, scale, kWhite);
    QPainter painter(&image);
    beginStripPainting(painter, scale, kTitlePictureTop);

    drawFrameRow(painter, kTopFrameRow);
    fillTitleGradient(painter, 0, kClientWidth);
    drawFrameRow(painter, kBottomFrameRow);
    fillLogicalRect(painter, QRectF(0, kUnderlineRow, kClientWidth, 1), kTitleUnderline);
    drawFrameSides(painter, kTopFrameRow, kUnderlineRow);
    drawProductName(painter);
    return image;
}

}  // namespace skin
