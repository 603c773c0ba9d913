// SPDX-License-Identifier: MIT
// The mark of the amount field that has the keyboard focus: a ring of the
// skin's sky blue along the inner edge of the white box around the field,
// two pixels wide with its corner pixels left out, like the corners of the
// skin's buttons. It lies below the field, over the input panel, and lets
// the mouse through to the panel. Drawn in whole logical pixels without
// blending, it stays sharp at any whole scale.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

#include "skin_colours.h"

class FocusRing : public QWidget {
    Q_OBJECT

public:
    static constexpr int width = 2;
    static QColor colour() { return skin::sky; }

    // `box` is the white box in the parent's coordinates; `field` the field
    // whose focus the ring shows.
    FocusRing(QWidget* field, QRect box, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> field_;
};
