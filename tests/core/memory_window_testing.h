// SPDX-License-Identifier: MIT
// Helpers shared by the tests that drive the two amount fields in memory.
#pragma once

#include <QString>
#include <QtTest>

#include <string>

#include "memory_window.h"

namespace brevina::testing {

// Types every character of `keys`, one key press at a time.
inline void typeKeys(MemoryField& field, const QString& keys)
{
    for (const char32_t key : keys.toUcs4()) {
        field.type(key);
    }
}

// Selects the field's whole text and pastes `text` over it.
inline void pasteOverAll(MemoryField& field, const std::string& text)
{
    field.selectAll();
    field.paste(text);
}

inline QString textOf(const MemoryField& field) { return QString::fromStdString(field.text()); }

// After a user's edit has been handled, no handler is running any more.
inline bool bothIdle(const MemoryWindow& window) { return window.fields.skIdle() && window.fields.euroIdle(); }

}  // namespace brevina::testing
