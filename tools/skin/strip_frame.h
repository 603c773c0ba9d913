// SPDX-License-Identifier: MIT
// What the three strips of the main window share. A strip picture is drawn
// from its control's position (-1, top), so picture column 1 is client
// column 0; the strips are designed in client coordinates and the picture's
// outer columns (and the title's top row, the panel's bottom row) form a
// white margin outside the window.
#pragma once

#include <QSize>

class QPainter;

namespace skin {

constexpr int clientWidth = 292;
constexpr int stripPictureWidth = clientWidth + 2;
constexpr int frameLeftX = 0;
constexpr int frameRightX = clientWidth - 1;

// Sets the painter up to draw in client coordinates on a strip whose
// picture row 0 lies on client row pictureTop (-1 for the title strip).
void beginStripPainting(QPainter& painter, int scale, int pictureTop);

// The navy frame columns at client x 0 and x 291, client rows first to last.
void drawFrameSides(QPainter& painter, int firstRow, int lastRow);

// A navy frame row across the whole client width.
void drawFrameRow(QPainter& painter, int row);

// The title strip's sky gradient, client rows 1 to 20, between client
// columns left and right (exclusive). The picture buttons draw it behind
// their rounded corners, so that the corners blend into the strip.
void fillTitleGradient(QPainter& painter, qreal left, qreal right);

}  // namespace skin
