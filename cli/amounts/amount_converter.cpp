// SPDX-License-Identifier: MIT
#include "amounts/amount_converter.h"

#include <cstring>
#include <utility>

#include "amount_text/conversion.h"
#include "amounts/amount_grammar.h"

namespace brevina::cli {

namespace {

// The converter writes the decimal comma whatever the locale, as the window
// shows it.
constexpr std::string_view decimalComma = ",";

// The number range ends near 1.19e4932: an amount or a value in crowns
// beyond it takes more than 4900 digits, and so more bytes than this.
constexpr std::size_t shortestBeyondRange = 4096;

// The core's suffix of the currency converted into, " €" or " Sk", with
// `euroUnit` in place of the euro sign.
std::string suffixInto(ConversionDirection direction, std::string_view euroUnit)
{
    std::string suffix(resultSuffix(direction));
    if (direction == ConversionDirection::CrownsToEuros)
        suffix.replace(suffix.size() - euroSign.size(), euroSign.size(), euroUnit);
    return suffix;
}

}  // namespace

AmountConverter::AmountConverter(const ConvertOptions& options, std::string_view euroUnit)
    : direction_(options.direction),
      decimals_(options.decimals),
      decimalMark_(options.decimalMark)
{
    if (options.unit)
        suffix_ = suffixInto(options.direction, euroUnit);
}

AmountResult AmountConverter::convert(std::span<char> amount)
{
    const std::string_view original(amount.data(), amount.size());
    const AmountScan scan = scanAmount(original, direction_, decimalMark_);
    if (!scan.fits) {
        quoted_ = original;
        if (scan.empty)
            return {AmountResult::Outcome::Empty, {}, scan.stop, {}, {}};
        if (scan.ambiguous)
            return {AmountResult::Outcome::Ambiguous, {}, 0, {}, {}};
        return {AmountResult::Outcome::NotAnAmount, {}, scan.stop, {}, {}};
    }
    // Only a text long enough to exceed the range is ever quoted after its
    // point form has been written over it.
    const bool mayExceedRange = amount.size() >= shortestBeyondRange;
    if (mayExceedRange) {
        std::memcpy(head_.data(), amount.data(), head_.size());
        quoted_ = std::string_view(head_.data(), head_.size());
    }
    const std::string_view pointForm = rewriteInPointForm(amount, scan);
    // The window's own conversion, so the window's text.
    ConvertedAmount converted = convertAmountText(pointForm, direction_, decimals_, decimalComma, suffix_);
    if (converted.status != ConversionStatus::Converted) {
        if (!mayExceedRange)
            quoted_ = pointForm;
        return {AmountResult::Outcome::BeyondRange, {}, 0, {}, {}};
    }
    text_ = std::move(converted.text);
    const std::string_view text = text_;
    return {AmountResult::Outcome::Converted, text, 0, pointForm, text.substr(0, text.size() - suffix_.size())};
}

}  // namespace brevina::cli
