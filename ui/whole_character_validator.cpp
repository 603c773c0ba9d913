// SPDX-License-Identifier: MIT
#include "whole_character_validator.h"

QValidator::State WholeCharacterValidator::validate(QString& input, int& position) const
{
    // A cut insertion leaves the caret right after what was kept.
    const bool halfBeforeCaret = position > 0 && position <= input.size() && input.at(position - 1).isHighSurrogate() &&
        (position == input.size() || !input.at(position).isLowSurrogate());
    if (halfBeforeCaret) {
        --position;
        input.remove(position, 1);
    }
    return Acceptable;
}
