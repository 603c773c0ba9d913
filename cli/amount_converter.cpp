/*
 * Checks one typed amount against the grammar, converts it in point form and hands back the result
 * as text or the reason there is none.
 */
#include "amount_converter.h"

#include <algorithm>
#include <cstring>

#include "amount_grammar.h"
#include "conversion.h"

namespace brevina::cli {

namespace {

// The converter writes the decimal comma whatever the locale, as the window
// shows it: the formatter's "." becomes ",".
constexpr std::string_view pointSeparator = ".";

}  // namespace

AmountConverter::AmountConverter(const ConvertOptions& options)
    : direction_(options.from == SourceCurrency::Crowns ? ConversionDirection::CrownsToEuros
                                                        : ConversionDirection::EurosToCrowns),
      from_(options.from),
      decimals_(options.decimals),
      rate_(fixedRate())
{
}

AmountResult AmountConverter::convert(std::span<char> amount)
{
    const std::string_view original(amount.data(), amount.size());
    const AmountScan scan = scanAmount(original, from_);
    if (!scan.fits) {
        // Nothing has been rewritten yet, so the input can be quoted whole.
        quoted_ = original;
        return {AmountResult::Outcome::NotAnAmount, {}, scan.stop};
    }
    // turnIntoPointForm overwrites the caller's buffer, so the original's first bytes are copied
    // before it runs; an amount longer than head_ is quoted cut short.
    const std::size_t headLength = std::min(amount.size(), head_.size());
    std::memcpy(head_.data(), amount.data(), headLength);
    quoted_ = std::string_view(head_.data(), headLength);

    // With crowns as the source, "1 234,50 Sk" becomes "1234.50" at the front of the same buffer.
    const AmountConversion converted = convertAmount(turnIntoPointForm(amount), direction_, rate_);
    if (converted.status != ConversionStatus::Converted)
        return {AmountResult::Outcome::BeyondRange, {}, 0};
    text_ = convertedAmountText(converted.value, direction_, decimals_, pointSeparator);
    return {AmountResult::Outcome::Converted, text_, 0};
}

}  // namespace brevina::cli
