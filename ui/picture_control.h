// SPDX-License-Identifier: MIT
// A picture on a skinned window: drawn at its own size from the control's
// top-left corner and clipped to the control. Where the picture is smaller
// than the control, the uncovered part still belongs to the control for the
// mouse. A transparent picture leaves out every pixel that has the colour of
// its bottom-left pixel, so that what lies below shows through.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

class PictureControl : public QWidget {
    Q_OBJECT

public:
    enum class Transparency { Opaque, BottomLeftColour };

    PictureControl(const QPixmap& picture, Transparency transparency, QWidget* parent);

    const QPixmap& picture() const { return picture_; }

signals:
    // Left button pressed and released over the control; a double-click
    // clicks once.
    void clicked();
    // Every button, positions in the control's own coordinates. The control
    // keeps the mouse from a press to the release of all buttons, so moves
    // and the release arrive even outside it.
    void mousePressed(QPoint position, Qt::MouseButton button);
    void mouseMoved(QPoint position);
    void mouseReleased(QPoint position, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    // True from a single left press until its release; a double-click's
    // second press does not arm it, so the second release does not click.
    bool leftPressArmed_ = false;
};
