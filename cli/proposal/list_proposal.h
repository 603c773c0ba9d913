// SPDX-License-Identifier: MIT
// proposal/: what the first bytes of a price list show before it is
// converted (its encoding, delimiter, header, price column and decimal
// mark), read by the converter's own encodings, record reader and grammar
// of amounts, so that a front end proposes only what brevina-convert reads
// the same way.
//
// What the first bytes of a price list (say its first 64 KiB, the last
// record perhaps cut) show of the options brevina-convert needs to read it,
// each by the converter's own reading, so that what is proposed converts:
//
// - the encoding: UTF-16 by its byte order mark, UTF-8 when the bytes are
//   UTF-8, windows-1250 otherwise;
// - one amount a line, when every line that is not empty is one;
// - otherwise the delimiter among ";", ",", tab and "|" that splits the
//   records into the same number (> 1) of fields most often, at least every
//   second record (";" before "," before tab before "|" where two split
//   alike: "Syr;1,50" is two fields of ";");
// - the price column: a column at least three quarters of whose cells that
//   are not empty are amounts (by the grammar, in the direction converted
//   from, with either decimal mark), the one whose title says price where
//   several are ("Kód;Cena s DPH" gives the second), else the one whose
//   amounts mostly show decimals, else the first;
// - a header, when the first record's cell in that column is not an amount
//   (while three quarters of the cells below are), and its titles;
// - the decimal mark, when the column's amounts show only "," or only "."
//   as one ("1.000" and "1,000" show neither: they fit both ways).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "amount_text/conversion_direction.h"
#include "proposal/first_records.h"
#include "session/command_line.h"

namespace brevina::cli {

struct ListProposal {
    std::optional<ListEncoding> encoding;  // nothing for no bytes at all
    bool oneAmountALine = false;  // every line is one amount: no column
    // A column of amounts: its delimiter (for a list of one column, a title
    // over one amount a line, the first that none of its lines holds), its
    // number from 1 and whether the first record holds the titles
    // (`titles`, in UTF-8). The delimiter may be seen without a column.
    std::optional<char> delimiter;
    std::size_t column = 0;  // 0: none seen
    bool header = false;
    std::vector<std::string> titles;
    std::optional<DecimalMark> decimalMark;  // Comma or Point, where the amounts show it
};

// `firstBytes` of a list, `cut` when more of it follows; its amounts read
// as amounts of the currency converted `from`.
ListProposal proposeListOptions(std::string_view firstBytes, ConversionDirection from, bool cut);

// How many records a proposal reads at most: a look at the start.
inline constexpr std::size_t proposalRecords = 200;

}  // namespace brevina::cli
