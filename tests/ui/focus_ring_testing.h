// SPDX-License-Identifier: MIT
// The focus ring as the window shows it, read at exact pixels of a picture
// of the window: the ring is drawn without blending, so its pixels have its
// colour exactly, at any whole scale.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include "focus_ring.h"

// Whether the picture `shot` of a window drawn at `scale` shows the ring
// along every edge of the logical rectangle `box`: every device pixel of
// each edge's two-pixel strip, sampled at the edge's middle, in the ring's
// colour, and the corner pixel left out.
inline bool showsRing(const QImage& shot, QRect box, int scale)
{
    const QPoint middle = box.center();
    const QList<QRect> strips = {
        QRect(middle.x(), box.top(), 1, FocusRing::width),
        QRect(middle.x(), box.bottom() - FocusRing::width + 1, 1, FocusRing::width),
        QRect(box.left(), middle.y(), FocusRing::width, 1),
        QRect(box.right() - FocusRing::width + 1, middle.y(), FocusRing::width, 1),
    };
    for (const QRect& strip : strips) {
        const QRect device(strip.topLeft() * scale, strip.size() * scale);
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x) {
                if (shot.pixelColor(x, y) != FocusRing::colour())
                    return false;
            }
        }
    }
    return shot.pixelColor(box.topLeft() * scale) != FocusRing::colour();
}

// Whether no pixel of the strips shows the ring's colour.
inline bool showsNoRing(const QImage& shot, QRect box, int scale)
{
    const QPoint middle = box.center();
    for (const QPoint logical : {QPoint(middle.x(), box.top()), QPoint(middle.x(), box.bottom()),
                                 QPoint(box.left(), middle.y()), QPoint(box.right(), middle.y())}) {
        if (shot.pixelColor(logical * scale) == FocusRing::colour())
            return false;
    }
    return true;
}
