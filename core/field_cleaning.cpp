#include "field_cleaning.h"

#include "replace_first.h"

namespace brevina {

namespace {

// Only the ASCII letters e and E match the pattern "e"; UTF-8 sequences of
// other characters never contain these bytes, so a byte scan is exact.
bool isLetterE(char c) { return c == 'e' || c == 'E'; }

}  // namespace

bool isCleanText(std::string_view text)
{
    for (char c : text) {
        if (c == '.' || isLetterE(c)) {
            return false;
        }
    }
    return true;
}

// Each replacement is what one nested run of the handler does with the first
// remaining occurrence; doing them all in one pass gives the text in which the
// nested runs settle, in linear time however many occurrences there are.
// Turning "." into "," creates no "e", and removing an "e" creates no ".", so
// the order of the two passes does not matter for the result.
std::string cleanedCrownText(std::string_view text)
{
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        if (isLetterE(c)) {
            continue;
        }
        cleaned.push_back(c == '.' ? ',' : c);
    }
    return cleaned;
}

std::string cleanedEuroText(std::string_view text)
{
    std::string cleaned(text);
    for (char& c : cleaned) {
        if (c == '.' || isLetterE(c)) {
            c = ',';
        }
    }
    return cleaned;
}

std::string pointFormOf(std::string_view text, std::string_view suffix)
{
    std::string pointForm;
    writePointForm(pointForm, text, suffix);
    return pointForm;
}

void writePointForm(std::string& pointForm, std::string_view text, std::string_view suffix)
{
    // Step 1: the text without the first occurrence of the suffix.
    const std::size_t suffixAt = findFirstIgnoringCase(text, suffix);
    if (suffixAt == std::string_view::npos) {
        pointForm.assign(text);
    } else {
        pointForm.assign(text.substr(0, suffixAt));
        pointForm.append(text.substr(suffixAt + suffix.size()));
    }

    // Step 2: its first "," becomes the point.
    const std::size_t commaAt = pointForm.find(',');
    if (commaAt != std::string::npos) {
        pointForm[commaAt] = '.';
    }
}

}  // namespace brevina
