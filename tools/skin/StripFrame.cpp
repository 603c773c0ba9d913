/*
 * Paints the window frame parts that strip pictures share, in client coordinates; a strip calls
 * beginStripPainting first, because the later calls rely on its offset.
 */
#include "StripFrame.h"

#include "SkinCanvas.h"
#include "SkinColours.h"

#include <QPainter>

namespace skin {

void beginStripPainting(QPainter& painter, int scale, int pictureTop)
{
    beginLogicalPainting(painter, scale);
    // Client row pictureTop lands on picture row 0: with 23, client row 25 is painted on row 2.
    painter.translate(1, -pictureTop);
}

void drawFrameSides(QPainter& painter, int firstRow, int lastRow)
{
    // Both ends are included, so rows 23 to 68 make 46.
    const int rows = lastRow - firstRow + 1;
    fillLogicalRect(painter, QRectF(kFrameLeftX, firstRow, 1, rows), kNavy);
    fillLogicalRect(painter, QRectF(kFrameRightX, firstRow, 1, rows), kNavy);
}

void drawFrameRow(QPainter& painter, int row)
{
    fillLogicalRect(painter, QRectF(0, row, kClientWidth, 1), kNavy);
}

void fillTitleGradient(QPainter& painter, qreal left, qreal right)
{
    constexpr int kFirstRow = 1;
    constexpr int kLastRow = 20;
    fillVerticalGradient(painter, QRectF(left, kFirstRow, right - left, kLastRow - kFirstRow + 1),
                         kSky, kTitleLight);
}

}  // namespace skin
