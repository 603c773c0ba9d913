// SPDX-License-Identifier: MIT
// A sentence for screen readers about something that happens away from the
// focus: a result written into the field without the focus, a precision
// chosen, a menu opened. Qt 6.4 has no announcements of its own, and a screen
// reader says nothing of a changed name or description of the focused
// control, nor of a popup menu's name; what it does speak is a notification
// that shows. So this is an invisible widget that assistive technology sees
// as a notification (screen_reader.cpp), named by its sentence and shown anew
// for each one. Sentences asked for while the program is busy (in one pass
// of the event loop) make one announcement, the last of them: a burst of
// keystrokes handled at once is told by its final result, and a precision
// that converts again is told once, with its new result.
#pragma once

#include <QString>
#include <QWidget>

class QTimer;

class Announcement : public QWidget {
    Q_OBJECT

public:
    // An invisible corner of `window` that lets the mouse through.
    explicit Announcement(QWidget* window);

    // Announces the sentence once the program is idle, unless a later one
    // replaces it first.
    void announce(const QString& sentence);

signals:
    // The sentence has been shown to assistive technology.
    void announced(const QString& sentence);

private:
    void showSentence();

    QTimer* const idle_;
    QString pending_;
};
