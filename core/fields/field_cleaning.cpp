// SPDX-License-Identifier: MIT
#include "fields/field_cleaning.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "amount_text/replace_first.h"

namespace brevina {

namespace {

// Only the ASCII letters e and E match the pattern "e"; UTF-8 sequences of
// other characters never contain these bytes, so a byte scan is exact.
bool isLetterE(char c) { return c == 'e' || c == 'E'; }

// A text is checked eight bytes at a time: one or two words for an amount,
// instead of a branch on every byte.
using Word = std::uint64_t;
constexpr std::size_t wordBytes = sizeof(Word);
constexpr Word everyByte = 0x0101010101010101ULL;
constexpr Word everyByteHighBit = 0x8080808080808080ULL;
// Setting bit 5 of a byte turns "E" (0x45) into "e" (0x65) and leaves "e"
// as it is; no other byte becomes 0x65.
constexpr Word lowerCaseBit = 0x20 * everyByte;
constexpr Word everyByteE = 'e' * everyByte;
constexpr Word everyBytePoint = '.' * everyByte;

// Whether some byte of the word is zero. A borrow can mark a byte that is not
// zero, but only above a byte that is, so the answer for the whole word is exact.
constexpr bool hasZeroByte(Word word) { return ((word - everyByte) & ~word & everyByteHighBit) != 0; }

bool isCleaningMark(char c) { return c == '.' || isLetterE(c); }

Word wordAt(std::string_view text, std::size_t at)
{
    Word word;
    std::memcpy(&word, text.data() + at, wordBytes);
    return word;
}

bool holdsCleaningMark(Word word)
{
    return hasZeroByte(word ^ everyBytePoint) || hasZeroByte((word | lowerCaseBit) ^ everyByteE);
}

// Whether `byte` occurs in the text, looked for as isCleanText looks.
bool holdsByte(std::string_view text, char byte)
{
    const Word pattern = everyByte * static_cast<unsigned char>(byte);
    if (text.size() < wordBytes) {
        return std::find(text.begin(), text.end(), byte) != text.end();
    }
    for (std::size_t at = 0; at + wordBytes < text.size(); at += wordBytes) {
        if (hasZeroByte(wordAt(text, at) ^ pattern)) {
            return true;
        }
    }
    return hasZeroByte(wordAt(text, text.size() - wordBytes) ^ pattern);
}

constexpr bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Where the first occurrence of the suffix starts, or npos. The suffixes
// begin with a blank, which only matches itself, and a typed amount holds
// none: a look for that one byte usually ends the search.
std::size_t findSuffix(std::string_view text, std::string_view suffix)
{
    if (!suffix.empty() && !isAsciiLetter(suffix.front()) && !holdsByte(text, suffix.front())) {
        return std::string_view::npos;
    }
    return findFirstIgnoringCase(text, suffix);
}

}  // namespace

// A text of eight bytes or more is read in whole words, the last one ending
// at the text's end (it may overlap the one before, which changes nothing
// for the question whether a mark is there).
bool isCleanText(std::string_view text)
{
    if (text.size() < wordBytes) {
        return std::none_of(text.begin(), text.end(), isCleaningMark);
    }
    for (std::size_t at = 0; at + wordBytes < text.size(); at += wordBytes) {
        if (holdsCleaningMark(wordAt(text, at))) {
            return false;
        }
    }
    return !holdsCleaningMark(wordAt(text, text.size() - wordBytes));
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
    std::string pointForm(text);
    turnIntoPointForm(pointForm, suffix);
    return pointForm;
}

void turnIntoPointForm(std::string& text, std::string_view suffix)
{
    // Step 1: the first occurrence of the suffix goes.
    const std::size_t suffixAt = findSuffix(text, suffix);
    if (suffixAt != std::string::npos) {
        text.erase(suffixAt, suffix.size());
    }

    // Step 2: the first "," becomes the point.
    const auto comma = std::find(text.begin(), text.end(), ',');
    if (comma != text.end()) {
        *comma = '.';
    }
}

}  // namespace brevina
