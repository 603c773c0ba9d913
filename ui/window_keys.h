// SPDX-License-Identifier: MIT
// The program's keys. Every action of the windows has one, chosen as a
// desktop user would guess and clear of the keys the amount fields use:
//   Alt+R or F10       open the rounding menu
//   Ctrl+2, 3, 4       round to 2, 3 or 4 decimals (the menu's items)
//   F1                 show the about window
//   Escape             hide the about window
//   Ctrl+M             minimise
//   Ctrl+Q             quit
//   Alt+F4             close the window: the main window quits, the about
//                      window hides
// Alt+F4 is the window manager's key as a rule; the windows answer it too, so
// that it also works where no window manager takes it. Every other key is
// the program's, not one window's: it works while the about window is
// active too (Escape there only, where it has something to hide).
#pragma once

#include <QKeySequence>
#include <QList>
#include <Qt>

#include <functional>

class QWidget;

namespace window_keys {

QList<QKeySequence> openRoundingMenu();
QKeySequence roundTo2();
QKeySequence roundTo3();
QKeySequence roundTo4();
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
