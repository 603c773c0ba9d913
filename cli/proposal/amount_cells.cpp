// SPDX-License-Identifier: MIT
#include "proposal/amount_cells.h"

#include <string>

#include "amounts/amount_grammar.h"

namespace brevina::cli {

namespace {

// The number of `text` in point form with `mark` as decimal, or nothing
// when it does not fit so.
std::optional<std::string> pointFormWith(std::string_view text, ConversionDirection from, DecimalMark mark)
{
    const AmountScan scan = scanAmount(text, from, mark);
    if (!scan.fits)
        return std::nullopt;
    std::string copy(text);
    return std::string(rewriteInPointForm(copy, scan));
}

std::optional<DecimalMark> shownMark(const std::optional<std::string>& comma, const std::optional<std::string>& point)
{
    if (comma && point)
        return std::nullopt;  // the same number either way, or two numbers that only the list can tell
    if (comma)
        return DecimalMark::Comma;
    if (point)
        return DecimalMark::Point;
    return std::nullopt;
}

}  // namespace

AmountCell readAmountCell(std::string_view text, ConversionDirection from)
{
    const AmountScan either = scanAmount(text, from, DecimalMark::Either);
    if (either.empty)
        return {};
    const auto comma = pointFormWith(text, from, DecimalMark::Comma);
    const auto point = pointFormWith(text, from, DecimalMark::Point);
    AmountCell cell;
    cell.kind =
        either.fits || either.ambiguous || comma || point ? AmountCell::Kind::Amount : AmountCell::Kind::NotAmount;
    cell.shownMark = shownMark(comma, point);
    const std::string_view number = text.substr(either.numberBegin, either.numberEnd - either.numberBegin);
    cell.hasDecimals = either.ambiguous || (either.fits && number.find_first_of(",.") != std::string_view::npos);
    return cell;
}

}  // namespace brevina::cli
