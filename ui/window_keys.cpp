// SPDX-License-Identifier: MIT
#include "window_keys.h"

#include <QShortcut>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <utility>

#include "key_table.h"

namespace window_keys {

namespace {

using key_table::KeyAction;

// Keeps the order of the table's row, since roundTo picks its key by position.
QList<QKeySequence> keysOf(KeyAction action)
{
    const key_table::KeyRow& row = key_table::rowOf(action);
    QList<QKeySequence> keys;
    for (std::size_t i = 0; i < row.keyCount(); ++i) {
        // Portable text reads key names the same way in every user language; native text would
        // expect translated ones.
        const QString portableText = QString::fromUtf8(row.keys[i].data(), static_cast<qsizetype>(row.keys[i].size()));
        keys.append(QKeySequence::fromString(portableText, QKeySequence::PortableText));
    }
    return keys;
}

}  // namespace

QList<QKeySequence> openRoundingMenu() { return keysOf(KeyAction::OpenRoundingMenu); }

QKeySequence roundTo(brevina::Precision precision)
{
    // The row must list one key for each precision, in the order of their indexes: index 2 takes
    // the third key, and a shorter row would put at() out of range.
    return keysOf(KeyAction::RoundTo).at(static_cast<qsizetype>(brevina::indexOf(precision)));
}

QList<QKeySequence> showAbout() { return keysOf(KeyAction::ShowAbout); }

QList<QKeySequence> hideAbout() { return keysOf(KeyAction::HideAbout); }

QList<QKeySequence> minimize() { return keysOf(KeyAction::Minimize); }

QList<QKeySequence> quit() { return keysOf(KeyAction::Quit); }

QList<QKeySequence> closeWindow() { return keysOf(KeyAction::CloseWindow); }

void bind(QWidget* window, const QList<QKeySequence>& keys, Qt::ShortcutContext context, std::function<void()> handler)
{
    // The window is the shortcut's parent and deletes it, so the pointer is not kept; as the
    // connection's context it also bounds how long the handler can run.
    auto* shortcut = new QShortcut(window);
    shortcut->setKeys(keys);
    shortcut->setContext(context);
    QObject::connect(shortcut, &QShortcut::activated, window, std::move(handler));
}

}  // namespace window_keys
