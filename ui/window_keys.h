// SPDX-License-Identifier: MIT
// The program's keys as Qt key sequences, read from the key table
// (key_table.h), and the one way the windows bind them.
#pragma once

#include <QKeySequence>
#include <QList>
#include <Qt>

#include <functional>

#include "amount_text/precision.h"

class QWidget;

namespace window_keys {

QList<QKeySequence> openRoundingMenu();
QKeySequence roundTo(brevina::Precision precision);
QList<QKeySequence> showAbout();
QList<QKeySequence> hideAbout();
QList<QKeySequence> minimize();
QList<QKeySequence> quit();
QList<QKeySequence> closeWindow();

// Runs `handler` when one of `keys` is pressed: in `window` while it is
// active (Qt::WindowShortcut), or in any window of the program
// (Qt::ApplicationShortcut).
void bind(QWidget* window, const QList<QKeySequence>& keys, Qt::ShortcutContext context, std::function<void()> handler);

}  // namespace window_keys
