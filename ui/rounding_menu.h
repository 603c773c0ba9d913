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

    QAction* const heading;
    QAction* const Round2;
    QAction* const Round3;
    QAction* const Round4;
};
