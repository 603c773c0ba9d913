// SPDX-License-Identifier: MIT
#include "window_keys.h"

#include <QShortcut>
#include <QWidget>

#include <utility>

namespace window_keys {

QList<QKeySequence> openRoundingMenu() { return {QKeySequence(Qt::ALT | Qt::Key_R), QKeySequence(Qt::Key_F10)}; }

QKeySequence roundTo2() { return QKeySequence(Qt::CTRL | Qt::Key_2); }

QKeySequence roundTo3() { return QKeySequence(Qt::CTRL | Qt::Key_3); }

QKeySequence roundTo4() { return QKeySequence(Qt::CTRL | Qt::Key_4); }

QList<QKeySequence> showAbout() { return {QKeySequence(Qt::Key_F1)}; }

QList<QKeySequence> hideAbout() { return {QKeySequence(Qt::Key_Escape)}; }

QList<QKeySequence> minimize() { return {QKeySequence(Qt::CTRL | Qt::Key_M)}; }

QList<QKeySequence> quit() { return {QKeySequence(Qt::CTRL | Qt::Key_Q)}; }

QList<QKeySequence> closeWindow() { return {QKeySequence(Qt::ALT | Qt::Key_F4)}; }

void bind(QWidget* window, const QList<QKeySequence>& keys, Qt::ShortcutContext context, std::function<void()> handler)
{
    auto* shortcut = new QShortcut(window);
    shortcut->setKeys(keys);
    shortcut->setContext(context);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(handler));
}

}  // namespace window_keys
