// SPDX-License-Identifier: MIT
// One amount text converted into the other currency: the step that the
// window's change handlers and brevina-convert share, so that both give the
// same digits for the same amount.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "amount_text/parse.h"
#include "amount_text/precision.h"
#include "number/extended.h"

namespace brevina {

enum class ConversionDirection { CrownsToEuros, EurosToCrowns };

enum class ConversionStatus {
    Converted,  // value holds the converted amount
    NotAnAmount,  // the text does not fit; errorPosition says where
    AmountBeyondRange,  // the amount read exceeds the number range
    ResultBeyondRange,  // the amount was read, its value in crowns exceeds the range
};

struct AmountConversion {
    ConversionStatus status = ConversionStatus::NotAnAmount;
    Extended value;
    // 1-based position of the first character that does not fit, as
    // parseAmount gives it; only for NotAnAmount.
    std::size_t errorPosition = 0;
};

// Parses `pointForm` with parseAmount (a "." as the decimal mark, no suffix)
// and converts the value at `rate`: ToEuro divides, ToCrowns multiplies,
// rounded once. Example: "30.126" from crowns at the fixed rate gives 1.
AmountConversion convertAmount(std::string_view pointForm, ConversionDirection direction, Extended rate);

// The converted amount as the other field shows it: displayAmount with the
// suffix of the currency converted into (" €" or " Sk").
std::string convertedAmountText(Extended value, ConversionDirection direction, Precision precision,
                                std::string_view decimalSeparator);

}  // namespace brevina
