// SPDX-License-Identifier: MIT
// Each window's controls with their hints in one table: the hint is the
// control's tooltip and what a screen reader calls it, and the description
// is the sentence a screen reader adds on what the control does.
#pragma once

#include <QList>
#include <QString>

class QWidget;

struct ControlHint {
    QWidget* control;
    QString hint;
    QString description;
};

// Gives every control in the table its tooltip, accessible name and
// description.
void setHints(const QList<ControlHint>& table);

// The accessible names and descriptions alone, for a window whose
// descriptions change while it is open: a screen reader hears of each one
// that changed.
void describeForScreenReaders(const QList<ControlHint>& table);
