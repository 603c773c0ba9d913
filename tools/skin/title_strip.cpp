// SPDX-License-Identifier: MIT
// The title strip (imgTop): the window's top frame, a sky gradient and the
// product name; the picture buttons sit on its right, over plain gradient.
#include "pictures.h"
#include "skin_canvas.h"
#include "skin_colours.h"
#include "strip_frame.h"

#include <QPainter>

namespace skin {
namespace {

constexpr QSize titleSize{stripPictureWidth, 24};
constexpr int titlePictureTop = -1;
constexpr int topFrameRow = 0;
constexpr int bottomFrameRow = 21;
constexpr int underlineRow = 22;

// The product name: capitals exactly 11 pixels high (rows 5 to 15),
// widened into an extended logotype and spread by letter spacing so that
// its ink runs from client x 5 to x 134.
const QString productName = QStringLiteral("BREVINA");
constexpr qreal nameCapHeight = 11;
constexpr qreal nameWidening = 1.5;
constexpr qreal nameLeft = 5;
constexpr qreal nameRight = 135;  // just past the last inked column
constexpr qreal nameBaseline = 16;
// A faint light edge under the letters lifts them off the gradient.
constexpr int nameHighlightAlpha = 110;

void drawProductName(QPainter& painter)
{
    const qreal plainWidth = textOutline(productName, true, nameCapHeight, nameWidening).boundingRect().width();
    const qreal tracking = (nameRight - nameLeft - plainWidth) / qreal(productName.size() - 1);
    const QPainterPath name =
        textOutline(productName, true, nameCapHeight, nameWidening, tracking).translated(nameLeft, nameBaseline);
    painter.fillPath(name.translated(0, 1), QColor(255, 255, 255, nameHighlightAlpha));
    painter.fillPath(name, navy);
}

}  // namespace

QImage drawTitleStrip(int scale)
{
    QImage image = makeCanvas(titleSize, scale, white);
    QPainter painter(&image);
    beginStripPainting(painter, scale, titlePictureTop);

    drawFrameRow(painter, topFrameRow);
    fillTitleGradient(painter, 0, clientWidth);
    drawFrameRow(painter, bottomFrameRow);
    fillLogicalRect(painter, QRectF(0, underlineRow, clientWidth, 1), titleUnderline);
    drawFrameSides(painter, topFrameRow, underlineRow);
    drawProductName(painter);
    return image;
}

}  // namespace skin
