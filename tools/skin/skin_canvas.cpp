// SPDX-License-Identifier: MIT
#include "skin_canvas.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace skin {
namespace {

// Helpers that take logical coordinates and produce exact device pixels. beginLogicalPainting
// stores the scale in the painter's transform, and the rest relies on it: deviceScale reads it
// back, while the gradient and the shadow map their shapes through it and then switch it off to
// paint whole device pixels. The shadow is drawn into an image of its own, blurred there and then
// laid on the target. All fonts come from skinFont, so loadSkinFonts has to run before any text is
// measured or drawn.
const char* const fontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

// Three box blurs in a row approximate a Gaussian closely enough that the
// eye cannot tell; each pass runs along rows, then along columns.
constexpr int blurPasses = 3;

// One box-blur pass over premultiplied ARGB pixels along one direction.
// step is the distance between neighbours (1 for rows, width for columns).
void boxBlurLine(QRgb* line, int count, int step, int radius)
{
    // Averages are read from a copy, because writing in place would feed blurred pixels into later
    // sums.
    std::vector<QRgb> source(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        source[static_cast<std::size_t>(i)] = line[i * step];
    const int window = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
        int sum[4] = {0, 0, 0, 0};
        for (int k = i - radius; k <= i + radius; ++k) {
            // Neighbours beyond the ends count as transparent, since the divisor stays the full
            // window. With radius 1, alphas 0 0 255 0 0 become 0 85 85 85 0.
            if (k < 0 || k >= count)
                continue;
            const QRgb pixel = source[static_cast<std::size_t>(k)];
            sum[0] += qAlpha(pixel);
            sum[1] += qRed(pixel);
            sum[2] += qGreen(pixel);
            sum[3] += qBlue(pixel);
        }
        line[i * step] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
    }
}

void boxBlur(QImage& image, int radius)
{
    // Stepping by width needs rows without padding, which holds for a 32-bit QImage that owns its
    // pixels.
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const int width = image.width();
    const int height = image.height();
    for (int pass = 0; pass < blurPasses; ++pass) {
        for (int y = 0; y < height; ++y)
            boxBlurLine(pixels + y * width, width, 1, radius);
        for (int x = 0; x < width; ++x)
            boxBlurLine(pixels + x, height, width, radius);
    }
}

}  // namespace

QImage makeCanvas(QSize logicalSize, int scale, const QColor& background, QImage::Format format)
{
    QImage image(logicalSize * scale, format);
    image.fill(background);
    return image;
}

void beginLogicalPainting(QPainter& painter, int scale)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // This multiplies the current transform, so a second call would scale twice.
    painter.scale(scale, scale);
}

// Translation leaves m11 unchanged, so this also works after beginStripPainting; rotation would
// change it.
int deviceScale(const QPainter& painter) { return static_cast<int>(std::lround(painter.worldTransform().m11())); }

void fillLogicalRect(QPainter& painter, const QRectF& rect, const QColor& colour) { painter.fillRect(rect, colour); }

void fillVerticalGradient(QPainter& painter, const QRectF& rect, const QColor& top, const QColor& bottom)
{
    const QRect device = painter.worldTransform().mapRect(rect).toAlignedRect();
    painter.save();
    painter.resetTransform();
    const int rows = device.height();
    for (int row = 0; row < rows; ++row) {
        // Twenty logical rows at scale 2 are 40 device rows, so t runs from 0/39 to 39/39. A
        // single row takes top and avoids dividing by zero.
        const qreal t = rows > 1 ? qreal(row) / qreal(rows - 1) : 0.0;
        painter.fillRect(QRect(device.left(), device.top() + row, device.width(), 1), mixColours(top, bottom, t));
    }
    painter.restore();
}

void drawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, qreal blurRadius,
                    const QColor& colour)
{
    // Step 1: the shadow's device rectangle, with room for the blur.
    const QTransform toDevice = painter.worldTransform();
    const int radius = std::max(1, int(std::lround(blurRadius * toDevice.m11())));
    // Each pass spreads the ink by up to radius. A blurRadius of 2 at scale 2 gives radius 4 and
    // margin 13; a margin below 12 could cut off the soft edge.
    const int margin = blurPasses * radius + 1;
    const QRect bounds = toDevice.map(shape.translated(offset))
                             .boundingRect()
                             .toAlignedRect()
                             .adjusted(-margin, -margin, margin, margin);

    // Step 2: the silhouette, drawn with the painter's own transform.
    QImage silhouette(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    {
        // The block ends this painter before boxBlur writes to the pixels directly.
        QPainter mask(&silhouette);
        mask.setRenderHint(QPainter::Antialiasing, true);
        // Qt applies the left factor first: logical to device, then the shift that brings the
        // corner of bounds to 0, 0.
        mask.setTransform(toDevice * QTransform::fromTranslate(-bounds.left(), -bounds.top()));
        mask.fillPath(shape.translated(offset), colour);
    }

    // Step 3: blur it and lay it under whatever is drawn next.
    boxBlur(silhouette, radius);
    painter.save();
    painter.resetTransform();
    painter.drawImage(bounds.topLeft(), silhouette);
    painter.restore();
}

bool loadSkinFonts()
{
    for (const char* file : fontFiles) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            return false;
    }
    return true;
}

QFont skinFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QPainterPath textOutline(const QString& text, bool bold, qreal capHeight, qreal widening, qreal tracking)
{
    // Step 1: the letters at a large size, where the outlines are exact.
    constexpr int referencePixelSize = 200;
    const QFont font = skinFont(referencePixelSize, bold);
    QPainterPath capital;
    capital.addText(0, 0, font, QStringLiteral("H"));
    // y grows downwards, so the top of the H is negative; if it were -150, a capHeight of 11 would
    // give 11 / 150.
    const qreal scale = capHeight / -capital.boundingRect().top();

    // Step 2: set them one by one, so that tracking is added in the small
    // size's own pixels.
    const QFontMetricsF metrics(font);
    QPainterPath outline;
    qreal pen = 0;
    for (const QChar letter : text) {
        QPainterPath glyph;
        glyph.addText(0, 0, font, QString(letter));
        outline.addPath(QTransform::fromScale(scale * widening, scale).map(glyph).translated(pen, 0));
        // pen counts final pixels, so tracking is not scaled. The gap after the last letter holds
        // no ink and does not widen the outline.
        pen += metrics.horizontalAdvance(letter) * scale * widening + tracking;
    }
    // Step 3: the first inked column at x = 0.
    return outline.translated(-outline.boundingRect().left(), 0);
}

QFont fittingFont(const QStringList& lines, bool bold, int maxPixelSize, qreal room)
{
    constexpr int smallestReadable = 7;
    QFont font = skinFont(maxPixelSize, bold);
    // Sizes are tried downwards until all lines fit. If none fits, size 7 is returned although it
    // is too wide; an empty list gets maxPixelSize. A maxPixelSize below 7 skips the loop and is
    // returned as it is.
    for (int size = maxPixelSize; size >= smallestReadable; --size) {
        font = skinFont(size, bold);
        const bool fits =
            std::all_of(lines.begin(), lines.end(), [&](const QString& line) { return inkWidth(line, font) <= room; });
        if (fits)
            break;
    }
    return font;
}

void drawText(QPainter& painter, QPointF origin, const QString& text, const QFont& font, const QColor& colour)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(origin, text);
}

void drawTextFromInk(QPainter& painter, qreal inkLeft, qreal baseline, const QString& text, const QFont& font,
                     const QColor& colour)
{
    // The ink begins bearing pixels from the text origin: with a bearing of 2 and inkLeft 10, the
    // text has to start at 8.
    const qreal bearing = QFontMetricsF(font).tightBoundingRect(text).left();
    drawText(painter, QPointF(inkLeft - bearing, baseline), text, font, colour);
}

qreal inkWidth(const QString& text, const QFont& font) { return QFontMetricsF(font).tightBoundingRect(text).width(); }

QColor mixColours(const QColor& from, const QColor& to, qreal t)
{
    // Rounds to the nearest step, also when b is below a: 153 to 250 at t = 0.5 gives 201.5, hence
    // 202. t has to stay within 0 to 1 to keep channels in range.
    const auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()),
                  channel(from.alpha(), to.alpha()));
}

}  // namespace skin
