// SPDX-License-Identifier: MIT
// The rounding menu: a greyed heading and the three precisions as radio
// items. The marked item is the only display of the precision in force, so
// choosing the marked item again keeps its mark.
#pragma once

#include <QMenu>

class QAction;

class RoundingMenu : public QMenu {
    Q_OBJECT

public:
    explicit RoundingMenu(QWidget* parent);

    // What a screen reader is told when the menu opens: its heading, and the
    // highlighted item if there is one, e.g. "Otvorila sa ponuka Zaokrúhliť
    // na: 2 desatinné miesta."
    QString openedSentence() const;

    QAction* const heading;
    QAction* const Round2;
    QAction* const Round3;
    QAction* const Round4;

signals:
    // The menu is on the screen and has the keyboard: its first paint since
    // it was shown. Keys pressed before then still go to the window below.
    void opened();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool opening_ = false;
    // Whether the Alt key that opened the menu with Alt+R is still held.
    // While a screen reader listens, Qt gives it each key first and delivers
    // the key afterwards, but a shortcut acts at once: the press of Alt can
    // reach the menu after Alt+R has opened it, and a press of Alt closes a
    // menu. That press is not the user's wish; a press after the release is.
    bool altHeldSinceOpening_ = false;
};
