// SPDX-License-Identifier: MIT
#include "announcement.h"

#include <QAccessible>
#include <QTimer>

#include "screen_reader.h"

Announcement::Announcement(QWidget* window) : QWidget(window), idle_(new QTimer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    // Installs the notification's interface before Qt builds a plain one.
    screen_reader::describe(this, QString(), QString());
    idle_->setSingleShot(true);
    idle_->setInterval(0);
    connect(idle_, &QTimer::timeout, this, &Announcement::showSentence);
}

void Announcement::announce(const QString& sentence)
{
    pending_ = sentence;
    idle_->start();
}

// The name first, so that the screen reader that hears of the showing reads
// the new sentence. Even the same sentence again is shown again: it tells of
// a new event (the same result after another keystroke).
void Announcement::showSentence()
{
    screen_reader::describe(this, pending_, QString());
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(pending_);
}
