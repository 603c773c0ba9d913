// SPDX-License-Identifier: MIT
// The amounts brevina-convert reads, as price lists and spreadsheets write
// them:
//
//   blanks, an optional sign, digits, optionally grouped in threes by single
//   blanks ("1 000 000"), optionally one decimal mark, "," or ".", with
//   digits on at least one side, optionally the source currency's unit after
//   an optional blank ("Sk" or "SKK" for crowns, "€" or "EUR" for euros, in
//   any case), blanks.
//
// A blank is a space, a tab, a no-break space (U+00A0) or a narrow no-break
// space (U+202F). Nothing else is an amount: no exponent, no letters, no
// second mark, no unit of the other currency. The mark is always decimal:
// "1.000" is one.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "command_line.h"

namespace brevina::cli {

struct AmountScan {
    bool fits = false;
    // When the text does not fit: the byte offset at which it stops fitting,
    // the length of its longest beginning that some amount starts with
    // ("1 00" gives 4, the end; "1e3" in crowns gives 1).
    std::size_t stop = 0;
};

AmountScan scanAmount(std::string_view text, SourceCurrency from);

// The point form of an amount that fits (sign, digits, "." for the mark),
// written over the text's own first bytes, which it never outgrows; the
// form that the core parses. Example: "-1 000,50 Sk" becomes "-1000.50".
std::string_view turnIntoPointForm(std::span<char> amount);

}  // namespace brevina::cli
