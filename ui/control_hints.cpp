// SPDX-License-Identifier: MIT
#include "control_hints.h"

#include "hint_style.h"
#include "screen_reader.h"

// Makes two passes over the table, tooltips first and then the screen-reader texts; each row's
// control must be non-null, since setHint dereferences it.
void setHints(const QList<ControlHint>& table)
{
    for (const ControlHint& row : table)
        setHint(row.control, row.hint);
    describeForScreenReaders(table);
}

void describeForScreenReaders(const QList<ControlHint>& table)
{
    for (const ControlHint& row : table)
        screen_reader::describe(row.control, row.hint, row.description);
}
