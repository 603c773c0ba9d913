// SPDX-License-Identifier: MIT
// Whether a column's title says that it holds prices: a word for a price or
// a sum ("Cena s DPH", "Suma", "Price") or a currency's unit ("Sk", "SKK",
// "EUR", "€"), in any case and with or without diacritics ("CENA", "Cena",
// "cena" alike; "Suma (Sk)" too). Words are whole: "Skupina" is no "Sk".
#pragma once

#include <string_view>

namespace brevina::cli {

// `title` in UTF-8.
bool titleSaysPrice(std::string_view title);

}  // namespace brevina::cli
