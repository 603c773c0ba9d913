// The title strip (imgTop): the window's top frame, a sky gradient and the
// product name; the picture buttons sit on its right, over plain gradient.
#include "Pictures.h"
#include "SkinCanvas.h"
#include "SkinColours.h"
#include "StripFrame.h"

#include <QPainter>

namespace skin {
namespace {

constexpr QSize kTitleSize{kStripPictureWidth, 24};
constexpr int kTitlePictureTop = -1;
constexpr int kTopFrameRow = 0;
constexpr int kBottomFrameRow = 21;
constexpr int kUnderlineRow = 22;

// The product name: capitals exactly 11 pixels high (rows 5 to 15),
// widened into an extended logotype and spread by letter spacing so that
// its ink runs from client x 5 to x 134.
const QString kProductName = QStringLiteral("BREVINA");
constexpr qreal kNameCapHeight = 11;
constexpr qreal kNameWidening = 1.5;
constexpr qreal kNameLeft = 5;
constexpr qreal kNameRight = 135;   // just past the last inked column
constexpr qreal kNameBaseline = 16;
// A faint light edge under the letters lifts them off the gradient.
constexpr int kNameHighlightAlpha = 110;

void drawProductName(QPainter& painter)
{
    const qreal plainWidth = textOutline(kProductName, true, kNameCapHeight, kNameWidening)
                                 .boundingRect().width();
    const qreal tracking = (kNameRight - kNameLeft - plainWidth) / qreal(kProductName.size() - 1);
    const QPainterPath name = textOutline(kProductName, true, kNameCapHeight, kNameWidening, tracking)
                                  .translated(kNameLeft, kNameBaseline);
    painter.fillPath(name.translated(0, 1), QColor(255, 255, 255, kNameHighlightAlpha));
    painter.fillPath(name, kNavy);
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
