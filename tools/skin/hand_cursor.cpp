// SPDX-License-Identifier: MIT
// The hand cursor: a white hand with a black outline and a raised index
// finger whose tip is the hotspot (7, 1). A cursor of this kind has only
// black, white and clear pixels, so the hand is built from sharp masks
// rather than anti-aliased strokes: each part is a filled shape, and the
// outline is the ring of pixels along the hand's edge and between the
// fingers, one logical pixel wide.
#include "pictures.h"
#include "skin_canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <vector>

namespace skin {
namespace {

constexpr QSize cursorSize{32, 32};

struct Mask {
    int width = 0;
    int height = 0;
    std::vector<bool> set;
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && set[std::size_t(y * width + x)];
    }
};

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// The fingers, index first; its tip's top row is row 1 and its middle
// column 7, the hotspot.
std::vector<QPainterPath> fingers()
{
    return {roundedRect(QRectF(5, 1, 5, 16), 2.5), roundedRect(QRectF(9, 8, 5, 9), 2.5),
            roundedRect(QRectF(13, 9, 5, 9), 2.5), roundedRect(QRectF(17, 11, 4.5, 8), 2.2)};
}

QPainterPath palm() { return roundedRect(QRectF(5, 13, 16.5, 11), 3).united(roundedRect(QRectF(7, 20, 13, 8), 1)); }

// The thumb reaches from inside the palm up and out to the left.
QPainterPath thumb()
{
    constexpr qreal thickness = 4.6;
    QPainterPath bone;
    bone.moveTo(9.5, 22.5);
    bone.lineTo(3, 16);
    QPainterPathStroker stroker;
    stroker.setWidth(thickness);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(bone);
}

Mask render(const QPainterPath& shape, int scale)
{
    QImage image(cursorSize * scale, QImage::Format_Grayscale8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(scale, scale);
        painter.fillPath(shape, Qt::white);
    }
    Mask mask{image.width(), image.height(), {}};
    mask.set.resize(std::size_t(mask.width * mask.height));
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            mask.set[std::size_t(y * mask.width + x)] = image.constScanLine(y)[x] > 127;
    return mask;
}

// A pixel of the mask lies on its ring when a pixel within `width` of it
// (in both directions) is outside the mask.
bool onRing(const Mask& mask, int x, int y, int width)
{
    if (!mask.at(x, y))
        return false;
    for (int dy = -width; dy <= width; ++dy)
        for (int dx = -width; dx <= width; ++dx)
            if (!mask.at(x + dx, y + dy))
                return true;
    return false;
}

}  // namespace

QImage drawHandCursor(int scale)
{
    // Step 1: the whole hand, and the fingers each on their own.
    QPainterPath whole = palm().united(thumb());
    std::vector<Mask> fingerMasks;
    for (const QPainterPath& finger : fingers()) {
        whole = whole.united(finger);
        fingerMasks.push_back(render(finger, scale));
    }
    const Mask hand = render(whole, scale);
    const Mask palmMask = render(palm(), scale);

    // Step 2: outline along the hand's edge and, above the palm, along each
    // finger's edge; white inside, clear outside.
    QImage image = makeCanvas(cursorSize, scale, Qt::transparent, QImage::Format_ARGB32);
    for (int y = 0; y < hand.height; ++y) {
        for (int x = 0; x < hand.width; ++x) {
            if (!hand.at(x, y))
                continue;
            bool black = onRing(hand, x, y, scale);
            for (const Mask& finger : fingerMasks)
                black = black || (!palmMask.at(x, y) && onRing(finger, x, y, scale));
            image.setPixel(x, y, black ? qRgba(0, 0, 0, 255) : qRgba(255, 255, 255, 255));
        }
    }
    return image;
}

}  // namespace skin
