// SPDX-License-Identifier: MIT
#include "amount_text/replace_first.h"

#include "amount_text/ascii_case.h"

namespace brevina {

namespace {

// The caller must ensure that at + pattern.size() is at most text.size(), as the indexing is
// unchecked.
bool matchesIgnoringCase(std::string_view text, std::size_t at, std::string_view pattern)
{
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (asciiUpper(text[at + i]) != asciiUpper(pattern[i]))
            return false;
    }
    return true;
}

}  // namespace

std::size_t findFirstIgnoringCase(std::string_view text, std::string_view pattern)
{
    // Without the size test the unsigned subtraction below would wrap; an empty pattern would
    // otherwise match at 0.
    if (text.empty() || pattern.empty() || pattern.size() > text.size())
        return std::string_view::npos;
    // Inclusive bound: 5 bytes of text and a 2-byte pattern give starts 0 to 3.
    const std::size_t lastStart = text.size() - pattern.size();
    for (std::size_t at = 0; at <= lastStart; ++at) {
        if (matchesIgnoringCase(text, at, pattern))
            return at;
    }
    return std::string_view::npos;
}

std::string replaceFirst(std::string_view text, std::string_view pattern, std::string_view replacement)
{
    const std::size_t at = findFirstIgnoringCase(text, pattern);
    if (at == std::string_view::npos)
        return std::string(text);
    std::string result;
    // A match means the pattern fits, so the subtraction cannot wrap; "1E5e" without "e" reserves
    // 4 - 1 + 0 = 3.
    result.reserve(text.size() - pattern.size() + replacement.size());
    result.append(text.substr(0, at));
    result.append(replacement);
    result.append(text.substr(at + pattern.size()));
    return result;
}

}  // namespace brevina
