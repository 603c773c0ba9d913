// SPDX-License-Identifier: MIT
// Writing an amount with a fixed number of decimals.
#pragma once

#include <string>
#include <string_view>

#include "amount_text/precision.h"
#include "number/extended.h"

namespace brevina {

// The text of a finite `value` with exactly decimalsOf(precision) decimals,
// the integer part in full at every magnitude and no thousands separator,
// followed by `suffix`, built as one string (a field shows an amount so, on
// every keystroke).
//
// The value is rounded twice: first its binary value to 18 significant
// decimal digits (ties to even), then that digit string to the decimals, half
// away from zero. So a tie at the decimals always rounds away from zero, even
// when the binary value lies a hair below it: 7.5315 at 3 decimals gives
// "7.532". A result that rounds to zero is written without a minus sign
// ("-0.001" at 2 decimals gives "0.00"). From 10^18 on, only 18 significant
// digits exist and the rest of the integer part is "0":
// 3319391887406227180.49... gives "3319391887406227180.00".
//
// `decimalSeparator` is written between the integer part and the decimals.
// There is no exponent form: 1e4000 is written as "1" and 4000 zeros.
// Zero and denormals give "0" and n zeros. An infinity or a NaN is a caller's
// error: it fails an assertion, and without assertions formats as zero.
std::string amountText(Extended value, Precision precision, std::string_view decimalSeparator, std::string_view suffix);

}  // namespace brevina
