// SPDX-License-Identifier: MIT
#include "strip_frame.h"

#include "skin_canvas.h"
#include "skin_colours.h"

#include <QPainter>

namespace skin {

// Shared drawing for the strips, in client coordinates. beginStripPainting has to come first,
// since the frame and gradient functions rely on its transform.
void beginStripPainting(QPainter& painter, int scale, int pictureTop)
{
    beginLogicalPainting(painter, scale);
    // Applied after the scaling, so the shift is in logical pixels: with pictureTop -1, client 0,
    // 0 lands on picture pixel 1, 1.
    painter.translate(1, -pictureTop);
}

void drawFrameSides(QPainter& painter, int firstRow, int lastRow)
{
    const int rows = lastRow - firstRow + 1;
    fillLogicalRect(painter, QRectF(frameLeftX, firstRow, 1, rows), navy);
    fillLogicalRect(painter, QRectF(frameRightX, firstRow, 1, rows), navy);
}

void drawFrameRow(QPainter& painter, int row) { fillLogicalRect(painter, QRectF(0, row, clientWidth, 1), navy); }

void fillTitleGradient(QPainter& painter, qreal left, qreal right)
{
    constexpr int firstRow = 1;
    constexpr int lastRow = 20;
    fillVerticalGradient(painter, QRectF(left, firstRow, right - left, lastRow - firstRow + 1), sky, titleLight);
}

}  // namespace skin
