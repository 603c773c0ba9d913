// SPDX-License-Identifier: MIT
#include "fields/cleaned_amount.h"

#include <string>

#include "amount_text/conversion.h"
#include "amount_text/parse.h"
#include "fields/field_cleaning.h"

namespace brevina {

namespace {

// convertAmount finds no amount exactly where parseAmount finds the text
// invalid; an amount beyond the range is still read, and reported.
bool readsAsAmount(std::string cleaned, std::string_view suffix)
{
    turnIntoPointForm(cleaned, suffix);
    return parseAmount(cleaned).status != ParseStatus::Invalid;
}

}  // namespace

bool crownTextCleansIntoAmount(std::string_view text) { return readsAsAmount(cleanedCrownText(text), crownSuffix); }

bool euroTextCleansIntoAmount(std::string_view text) { return readsAsAmount(cleanedEuroText(text), euroSuffix); }

}  // namespace brevina
