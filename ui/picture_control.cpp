// SPDX-License-Identifier: MIT
#include "picture_control.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

namespace {

QPixmap withBottomLeftColourLeftOut(const QPixmap& picture)
{
    // A null picture has no bottom-left pixel to read.
    if (picture.isNull())
        return picture;
    const QImage image = picture.toImage();
    const QColor keyColour = image.pixelColor(0, image.height() - 1);
    QPixmap keyed = picture;
    // MaskInColor makes the matching pixels the transparent ones; MaskOutColor would keep only
    // them.
    keyed.setMask(picture.createMaskFromColor(keyColour, Qt::MaskInColor));
    return keyed;
}

}  // namespace

PictureControl::PictureControl(const QPixmap& picture, Transparency transparency, QWidget* parent)
    : QWidget(parent),
      picture_(transparency == Transparency::BottomLeftColour ? withBottomLeftColourLeftOut(picture) : picture)
{
    setMouseTracking(true);  // moves arrive with no button held, for the cursor
    setFocusPolicy(Qt::NoFocus);
}

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), picture_);
}

void PictureControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressArmed_ = true;
    emit mousePressed(event->position().toPoint(), event->button());
}

// Qt sends press, release, double-click, release. Passed to the base class, the second press would
// go through mousePressEvent and arm another click.
void PictureControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit mousePressed(event->position().toPoint(), event->button());
}

void PictureControl::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event->position().toPoint()); }

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // Decided before the flag is cleared below; a release outside the control, or of another
    // button, gives no click.
    const bool clicks = event->button() == Qt::LeftButton && leftPressArmed_ && rect().contains(position);
    if (event->button() == Qt::LeftButton)
        leftPressArmed_ = false;
    emit mouseReleased(position, event->button());
    // Emitted last, so that listeners have handled the release, such as the end of a drag, before
    // the click.
    if (clicks)
        emit clicked();
}
