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

    QAction* const heading;

    // The item that chooses `precision`, and the item marked.
    QAction* item(brevina::Precision precision) const { return items_[brevina::indexOf(precision)]; }
    QAction* markedItem() const;

private:
    const std::array<QAction*, brevina::precisionCount> items_;
};
