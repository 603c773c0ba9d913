// SPDX-License-Identifier: MIT
// The amounts brevina-convert reads, as price lists and spreadsheets write
// them:
//
//   blanks, an optional unit of the source currency with one blank or none
//   after it, an optional sign, digits, optionally grouped in threes by
//   single blanks ("1 000 000"), optionally one decimal mark with digits on
//   at least one side, optionally (when none came before the number) the
//   unit after an optional blank, and a full stop right after that unit,
//   blanks.
//
// The units are "Sk" or "SKK" for crowns, "€" or "EUR" for euros, in any
// case: "SKK 1 234,56", "Sk25", "€ 12,50", "EUR12,50", "1 234,56 Sk.". A
// blank is a space, a tab, a no-break space (U+00A0) or a narrow no-break
// space (U+202F). Nothing else is an amount: no exponent, no letters, no
// unit of the other currency, no unit on both sides.
//
// The decimal mark (DecimalMark):
// - Either: "," or "."; a number with both marks has the last one as its
//   decimal mark and the other grouping the digits before it in threes, as
//   Comma or Point below ("1.234,56", "1.234.567,89", "1,234.56"). But a "."
//   followed by exactly three digits after an integer part of one to three
//   digits that does not start with 0 and is not grouped is ambiguous
//   ("1.000", "29.990", "-12.500"): in a Slovak or German list it groups
//   thousands, in an English one it is decimal. "1,000" is one: a Slovak
//   unit price has three decimals.
// - Comma: "," only, and "." may group thousands instead of blanks
//   ("1.234,50"; "1.000" is a thousand).
// - Point: "." only, and "," may group thousands ("1,234.50").
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "session/command_line.h"

namespace brevina::cli {

struct AmountScan {
    bool fits = false;
    bool empty = false;  // nothing but blanks, or nothing at all
    bool ambiguous = false;  // would fit, but its "." may group or mark decimals
    // When the text does not fit: the byte offset at which it stops fitting,
    // the length of its longest beginning that some amount starts with
    // ("1 00" gives 4, the end; "1e3" in crowns gives 1).
    std::size_t stop = 0;
    // When the text fits: where its number lies (sign, digits and marks),
    // and which mark is decimal there (Either: "," and "." alike, as only
    // one of them is in it).
    std::size_t numberBegin = 0;
    std::size_t numberEnd = 0;
    DecimalMark mark = DecimalMark::Either;
};

AmountScan scanAmount(std::string_view text, ConversionDirection direction, DecimalMark mark);

// The point form of an amount that fits as `scan` read it (sign, digits,
// "." for the mark), written over the text's own first bytes, which it
// never outgrows; the form that the core parses. Example: "-1 000,50 Sk" becomes
// "-1000.50", and so do "Sk -1.000,50" and "-1.000,50 Sk.".
std::string_view rewriteInPointForm(std::span<char> amount, const AmountScan& scan);

}  // namespace brevina::cli
