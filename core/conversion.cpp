#include "conversion.h"

#include "format.h"
#include "replace_first.h"

namespace brevina {

Extended fixedRate() { return Extended::fromBits(fixedRateBits); }

Extended toEuro(Extended crowns, Extended rate) { return crowns / rate; }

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
    std::string text = replaceFirst(formatAmount(value, precision, decimalSeparator), ".", ",");
    text += suffix;
    return text;
}

}  // namespace brevina
