// SPDX-License-Identifier: MIT
// One cell of a list as the converter's grammar reads it, for the
// proposal: whether it is an amount with either decimal mark, and which
// mark it shows as decimal, if only one reading of it fits.
#pragma once

#include <optional>
#include <string_view>

#include "amount_text/conversion_direction.h"
#include "session/command_line.h"

namespace brevina::cli {

struct AmountCell {
    enum class Kind { Empty, Amount, NotAmount };
    Kind kind = Kind::Empty;
    // Comma or Point when the cell fits with that mark as decimal and not
    // with the other, or not as the same number ("2,50", "1.234,56" show
    // Comma; "1500", "1.000" and "1,000" show nothing).
    std::optional<DecimalMark> shownMark;
    bool hasDecimals = false;  // its number has a decimal mark ("2,50", "1.000")
};

AmountCell readAmountCell(std::string_view text, ConversionDirection from);

}  // namespace brevina::cli
