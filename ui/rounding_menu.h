// SPDX-License-Identifier: MIT
// The rounding menu: a greyed heading and the precisions as radio items,
// one for each row of precisionRows. The marked item is the only display of
// the precision in force, so choosing the marked item again keeps its mark.
#pragma once

#include <QMenu>

#include <array>

#include "amount_text/precision.h"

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

    // The item that chooses `precision`, and the item marked.
    QAction* item(brevina::Precision precision) const { return items_[brevina::indexOf(precision)]; }
    QAction* markedItem() const;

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
    const std::array<QAction*, brevina::precisionCount> items_;
    bool opening_ = false;
    // Whether the Alt key that opened the menu with Alt+R is still held.
    // While a screen reader listens, Qt gives it each key first and delivers
    // the key afterwards, but a shortcut acts at once: the press of Alt can
    // reach the menu after Alt+R has opened it, and a press of Alt closes a
    // menu. That press is not the user's wish; a press after the release is.
    bool altHeldSinceOpening_ = false;
};
