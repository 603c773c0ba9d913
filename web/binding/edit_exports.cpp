// SPDX-License-Identifier: MIT
// What the page asks before it lets an edit of an amount field in: the
// core's answer whether the new text is an amount, and brevina-convert's
// reading of a pasted text. Both read the text that the page has put into
// the buffer of brevina_reserve_text; fields are named by number, 0 for
// crowns and 1 for euros.
#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "amount_text/conversion_direction.h"
#include "amounts/amount_grammar.h"
#include "fields/cleaned_amount.h"
#include "page_amount_field.h"

namespace {

using brevina::ConversionDirection;
using brevina::cli::DecimalMark;

constexpr int notOneAmount = -1;
constexpr int ambiguousAmount = -2;

}  // namespace

extern "C" {

// Whether the text, cleaned as the field's change handler cleans it, is an
// amount the handler reads.
int brevina_cleans_into_amount(int pageNumber)
{
    const std::string_view text = brevina::web::textBeingRead();
    return pageNumber == 0 ? brevina::crownTextCleansIntoAmount(text) : brevina::euroTextCleansIntoAmount(text);
}

// The text as brevina-convert reads it with either decimal mark and the
// field's currency: the length of the amount's plain form (its sign, digits
// and a decimal comma: "1 234.56 Sk" gives "1234,56"), written over the
// buffer's start; -1 when it is not one amount, -2 when its "." may group
// thousands or mark decimals ("1.000").
int brevina_read_pasted_amount(int pageNumber)
{
    std::string& text = brevina::web::textBeingRead();
    const ConversionDirection from =
        pageNumber == 0 ? ConversionDirection::CrownsToEuros : ConversionDirection::EurosToCrowns;
    const brevina::cli::AmountScan scan = brevina::cli::scanAmount(text, from, DecimalMark::Either);
    if (scan.ambiguous) {
        return ambiguousAmount;
    }
    if (!scan.fits) {
        return notOneAmount;
    }
    const std::string_view pointForm = brevina::cli::rewriteInPointForm(std::span<char>(text), scan);
    const std::span<char> plainForm(text.data(), pointForm.size());
    std::replace(plainForm.begin(), plainForm.end(), '.', ',');
    return static_cast<int>(plainForm.size());
}
}
