#include "conversion.h"

#include "format.h"
#include "replace_first.h"

namespace brevina {

Extended fixedRate() { return Extended::fromBits(fixedRateBits); }

std::optional<Extended> toCrowns(Extended euros, Extended rate)
{
    const Extended crowns = euros * rate;
    if (euros.isFinite() && !crowns.isFinite())
        return std::nullopt;
    return crowns;
}

std::string displayAmount(Extended value, Precision precision, std::string_view decimalSeparator,
                          std::string_view suffix)
{
    // The formatted text is an optional "-", digits, the separator and
    // digits, so its first "." can only lie in the separator: turning the
    // separator's first "." into "," before formatting gives the same text
    // without a second copy of it.
    std::string text = formatAmount(value, precision, replaceFirst(decimalSeparator, ".", ","));
    text += suffix;
    return text;
}

}  // namespace brevina
