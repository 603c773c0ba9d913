// SPDX-License-Identifier: MIT
// The precision in force, shown on the title strip left of the options
// button as the pattern of a rounded amount ("0,00", "0,000" or "0,0000") in
// small navy letters. It lets the mouse through to the title strip, which
// still drags the window there; a screen reader reads it as a sentence.
#pragma once

#include <QLabel>

#include "amount_text/precision.h"

class PrecisionMark : public QLabel {
    Q_OBJECT

public:
    // `rightEdge` is the x where the mark ends, in the parent's coordinates.
    PrecisionMark(int rightEdge, QWidget* parent);

    void showPrecision(brevina::Precision precision);

    // The pattern as the mark shows it, e.g. "0,000" for three decimals.
    static QString patternOf(brevina::Precision precision);
};
