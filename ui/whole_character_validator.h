// SPDX-License-Identifier: MIT
// Keeps a line edit's text made of whole characters when the line edit cuts
// an inserted text at its maximum length.
//
// QLineEdit counts its maximum length in UTF-16 code units and keeps only as
// much of an inserted text as fits, so the cut can fall between the two
// halves of a character beyond the Basic Multilingual Plane (an emoji, say).
// The half left before the caret is no character at all and has no UTF-8
// form; this validator drops it.
#pragma once

#include <QValidator>

class WholeCharacterValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};
