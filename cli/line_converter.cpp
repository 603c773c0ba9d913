#include "line_converter.h"

namespace brevina::cli {

LineConverter::LineConverter(ConvertOptions options)
    : options_(options), window_([this](std::string_view) { overflowed_ = true; })
{
}

LineResult LineConverter::convert(std::string_view amount)
{
    // Step 1: a window just started, at the chosen precision. Setting the
    // pattern directly is what choosing it in the menu and then pasting over
    // the emptied field would leave.
    window_.restart();
    window_.fields.RoundFormat = options_.decimals;
    overflowed_ = false;

    // Step 2: paste into the source field, its whole text selected.
    if (options_.from == SourceCurrency::Euros) {
        window_.pressTab();
    }
    const bool fromCrowns = options_.from == SourceCurrency::Crowns;
    MemoryField& source = fromCrowns ? window_.edtSK : window_.edtEURO;
    const MemoryField& target = fromCrowns ? window_.edtEURO : window_.edtSK;
    source.paste(amount);

    // Step 3: a converted amount is never empty, so an empty other field
    // means the amount was empty or not accepted.
    if (overflowed_) {
        return {LineResult::Outcome::Overflow, {}};
    }
    if (!target.textRef().empty()) {
        return {LineResult::Outcome::Converted, target.textRef()};
    }
    return {amount.empty() ? LineResult::Outcome::Empty : LineResult::Outcome::Rejected, {}};
}

}  // namespace brevina::cli
