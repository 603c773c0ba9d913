// SPDX-License-Identifier: MIT
// The text rules a change handler applies to its own field before it parses.
#pragma once

#include <string>
#include <string_view>

namespace brevina {

// Whether the text holds no ".", "e" or "E": exactly the texts that both
// cleanings below leave unchanged, so a handler can tell that nothing needs
// writing without building a cleaned copy. Example: isCleanText("1,5 Sk") is
// true, isCleanText("1.5") is false.
bool isCleanText(std::string_view text);

// The crown field's text with every "." turned into "," and then every "e"
// or "E" removed: the text in which a run of the crown handler settles.
// Example: cleanedCrownText("1.5e3E") gives "1,53".
std::string cleanedCrownText(std::string_view text);

// The euro field's text with every "." and every "e" or "E" turned into ",".
// Example: cleanedEuroText("1e") gives "1,".
std::string cleanedEuroText(std::string_view text);

// The point form of a field's text, the form that is parsed and remembered:
// the first occurrence of `suffix` (matched ignoring case) removed, then the
// first "," turned into ".". Example: pointFormOf("30,13 Sk5", " Sk") gives "30.135".
std::string pointFormOf(std::string_view text, std::string_view suffix);

// The same change made in place, for a handler that owns the text it read
// and needs no second copy of it.
void turnIntoPointForm(std::string& text, std::string_view suffix);

}  // namespace brevina
