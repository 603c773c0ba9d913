// SPDX-License-Identifier: MIT
// Drawing surface and common strokes of the skin generator. Every picture is
// designed in logical pixels; scale 1 draws the picture itself and scale 2
// the same design at twice the resolution (the @2x file), so that one-pixel
// lines stay one logical pixel and sit on the same logical rows.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace skin {

// A fresh picture of logicalSize * scale device pixels filled with
// background.
QImage makeCanvas(QSize logicalSize, int scale, const QColor& background, QImage::Format format = QImage::Format_RGB32);

// Sets the painter up for logical coordinates: scaled, anti-aliased,
// grey-scale (never sub-pixel) text anti-aliasing.
void beginLogicalPainting(QPainter& painter, int scale);

// The scale a painter was set up with by beginLogicalPainting.
int deviceScale(const QPainter& painter);

// Fills a logical rectangle with solid colour; with whole-pixel coordinates
// the edges fall exactly on device pixel boundaries at every scale.
void fillLogicalRect(QPainter& painter, const QRectF& rect, const QColor& colour);

// Fills a logical rectangle with a vertical gradient computed per device
// row: the first device row is exactly top and the last exactly bottom,
// which a QLinearGradient sampled at pixel centres would not guarantee.
void fillVerticalGradient(QPainter& painter, const QRectF& rect, const QColor& top, const QColor& bottom);

// A soft shadow of shape: its silhouette in colour, moved by offset and
// blurred over about blurRadius logical pixels.
void drawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, qreal blurRadius,
                    const QColor& colour);

// Loads DejaVu Sans and DejaVu Sans Bold; false when a file is missing.
bool loadSkinFonts();

// DejaVu Sans at a logical pixel size.
QFont skinFont(int pixelSize, bool bold);

// text as an outline whose capitals are exactly capHeight logical pixels
// high, so that their top and bottom edges fall on pixel boundaries at
// every scale. The baseline is y = 0 and the first inked column x = 0;
// widening stretches the letters sideways and tracking adds space between
// them (both in logical pixels after scaling).
QPainterPath textOutline(const QString& text, bool bold, qreal capHeight, qreal widening = 1.0, qreal tracking = 0.0);

// DejaVu Sans at the largest pixel size, up to maxPixelSize, at which
// every line's ink fits within room logical pixels.
QFont fittingFont(const QStringList& lines, bool bold, int maxPixelSize, qreal room);

// Draws text with its baseline starting at origin.
void drawText(QPainter& painter, QPointF origin, const QString& text, const QFont& font, const QColor& colour);

// Draws text on baseline with its first inked column at inkLeft.
void drawTextFromInk(QPainter& painter, qreal inkLeft, qreal baseline, const QString& text, const QFont& font,
                     const QColor& colour);

// The logical width of text's ink, from its first to its last painted column.
qreal inkWidth(const QString& text, const QFont& font);

// Linear mix of two colours; t = 0 gives from, t = 1 gives to.
QColor mixColours(const QColor& from, const QColor& to, qreal t);

}  // namespace skin
