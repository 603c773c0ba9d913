// SPDX-License-Identifier: MIT
// The focus ring as the window shows it, read at exact pixels of a picture
// of the window: the ring is drawn without blending, so its pixels have its
// colour exactly, at any whole scale.
#pragma once

#include <QImage>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <functional>

#include "focus_ring.h"
#include "main_window.h"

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

// The ring goes with the focus: around the crown field's white box while it
// has the focus, then around the euro field's. `shotOf` pictures the window
// as drawn at `scale`.
inline void checkRingFollowsFocus(TfrmMain& window, const std::function<QImage()>& shotOf, int scale)
{
    // The fields' white boxes in the input panel, in logical pixels.
    const QRect crownBox(10, 84, 116, 26);
    const QRect euroBox(164, 84, 116, 26);

    window.edtSK->setFocus();
    QImage shot = shotOf();
    QVERIFY(showsRing(shot, crownBox, scale));
    QVERIFY(showsNoRing(shot, euroBox, scale));

    window.edtEURO->setFocus();
    shot = shotOf();
    QVERIFY(showsNoRing(shot, crownBox, scale));
    QVERIFY(showsRing(shot, euroBox, scale));
}
