// SPDX-License-Identifier: MIT
#include "focus_ring.h"

#include <QEvent>
#include <QPainter>

FocusRing::FocusRing(QWidget* field, QRect box, QWidget* parent) : QWidget(parent), field_(field)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(box);
    stackUnder(field);
    field->installEventFilter(this);
}

// Shown while the field has the focus in the active window: an inactive
// window shows no focus, as everywhere on the desktop.
void FocusRing::paintEvent(QPaintEvent*)
{
    if (!field_ || !field_->hasFocus())
        return;
    QPainter painter(this);
    const QColor ring = colour();
    const int w = QWidget::width();
    const int h = height();
    // Four strips that leave the corner pixels out.
    painter.fillRect(QRect(1, 0, w - 2, width), ring);
    painter.fillRect(QRect(1, h - width, w - 2, width), ring);
    painter.fillRect(QRect(0, 1, width, h - 2), ring);
    painter.fillRect(QRect(w - width, 1, width, h - 2), ring);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(watched, event);
}
