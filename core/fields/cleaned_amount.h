// SPDX-License-Identifier: MIT
// Whether a field's text, once its change handler has cleaned it, is an
// amount that the handler reads: one it converts, or reports as beyond the
// number range, rather than one it replaces by the last amount. The page
// asks this of an edit before it lets the edit in; the handlers never do.
#pragma once

#include <string_view>

namespace brevina {

// The crown field's rules: cleanedCrownText, then the point form with the
// suffix " Sk". Example: "1.5e" is an amount (1,5), "1 " and "e" are not.
bool crownTextCleansIntoAmount(std::string_view text);

// The euro field's rules: cleanedEuroText, then the point form with the
// suffix " €". Example: "e" is an amount (",", which is 0), "1 Sk" is not.
bool euroTextCleansIntoAmount(std::string_view text);

}  // namespace brevina
