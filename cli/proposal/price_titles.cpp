// SPDX-License-Identifier: MIT
#include "proposal/price_titles.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "encodings/utf8_text.h"

namespace brevina::cli {

namespace {

// The words of a price column, in small letters without diacritics.
constexpr std::array<std::string_view, 13> priceWords = {"cena", "ceny", "cenu", "suma", "sumy",  "sumu",  "sk",
                                                         "skk",  "eur",  "euro", "eura", "price", "amount"};

// The Slovak letters with diacritics, small and capital, and their plain small letter.
constexpr std::array<std::pair<char32_t, char>, 38> plainLetters = {{
    {U'á', 'a'}, {U'ä', 'a'}, {U'č', 'c'}, {U'ď', 'd'}, {U'é', 'e'}, {U'í', 'i'}, {U'ĺ', 'l'}, {U'ľ', 'l'},
    {U'ň', 'n'}, {U'ó', 'o'}, {U'ô', 'o'}, {U'ŕ', 'r'}, {U'š', 's'}, {U'ť', 't'}, {U'ú', 'u'}, {U'ý', 'y'},
    {U'ž', 'z'}, {U'ě', 'e'}, {U'ř', 'r'}, {U'Á', 'a'}, {U'Ä', 'a'}, {U'Č', 'c'}, {U'Ď', 'd'}, {U'É', 'e'},
    {U'Í', 'i'}, {U'Ĺ', 'l'}, {U'Ľ', 'l'}, {U'Ň', 'n'}, {U'Ó', 'o'}, {U'Ô', 'o'}, {U'Ŕ', 'r'}, {U'Š', 's'},
    {U'Ť', 't'}, {U'Ú', 'u'}, {U'Ý', 'y'}, {U'Ž', 'z'}, {U'Ě', 'e'}, {U'Ř', 'r'},
}};

// The letter as a plain small ASCII letter, or 0 when it is none (a
// blank, a digit, a mark, a letter of another alphabet).
char plainLetter(char32_t character)
{
    if (character >= U'a' && character <= U'z')
        return static_cast<char>(character);
    if (character >= U'A' && character <= U'Z')
        return static_cast<char>(character - U'A' + U'a');
    const auto* found = std::find_if(plainLetters.begin(), plainLetters.end(),
                                     [character](const auto& letter) { return letter.first == character; });
    return found == plainLetters.end() ? 0 : found->second;
}

bool isPriceWord(std::string_view word)
{
    return std::find(priceWords.begin(), priceWords.end(), word) != priceWords.end();
}

}  // namespace

bool titleSaysPrice(std::string_view title)
{
    std::string word;
    for (std::size_t at = 0; at <= title.size();) {
        const Utf8Character next = at < title.size() ? decodeUtf8(title.substr(at)) : Utf8Character{};
        if (next.character == U'€')
            return true;
        const char letter = plainLetter(next.character);
        if (letter != 0) {
            word += letter;
        } else if (!word.empty()) {
            if (isPriceWord(word))
                return true;
            word.clear();
        }
        at += next.length;
    }
    return false;
}

}  // namespace brevina::cli
