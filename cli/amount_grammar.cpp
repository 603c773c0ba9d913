// SPDX-License-Identifier: MIT
#include "amount_grammar.h"

#include <algorithm>

namespace brevina::cli {

namespace {

constexpr std::size_t groupDigits = 3;

constexpr std::string_view noBreakSpace = "\u00A0";
constexpr std::string_view narrowNoBreakSpace = "\u202F";

// A unit is matched letter by letter ignoring case; "€" has no case.
constexpr std::string_view crownUnits[] = {"SKK", "SK"};
constexpr std::string_view euroUnits[] = {"EUR", "\u20AC"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char upperCased(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The length of the blank at `at`, or 0.
std::size_t blankAt(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return 0;
    if (text[at] == ' ' || text[at] == '\t')
        return 1;
    if (static_cast<unsigned char>(text[at]) < 0x80)  // the usual digit or mark
        return 0;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(noBreakSpace))
        return noBreakSpace.size();
    if (rest.starts_with(narrowNoBreakSpace))
        return narrowNoBreakSpace.size();
    return 0;
}

std::size_t skipBlanks(std::string_view text, std::size_t at)
{
    while (const std::size_t blank = blankAt(text, at))
        at += blank;
    return at;
}

std::size_t digitsFrom(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - at;
}

// How far a scan got: `at` is where it stands; a scan that failed has
// `failed` set and `at` at the first byte that does not fit.
struct Cursor {
    std::size_t at = 0;
    bool failed = false;
};

// The integer digits after the first group: each group a single blank and
// exactly three digits. A blank not followed by a digit is left for the unit
// or the trailing blanks.
Cursor readGroups(std::string_view text, std::size_t at)
{
    for (;;) {
        const std::size_t blank = blankAt(text, at);
        if (blank == 0 || at + blank >= text.size() || !isDigit(text[at + blank]))
            return {at, false};
        const std::size_t start = at + blank;
        const std::size_t digits = digitsFrom(text, start);
        if (digits != groupDigits) {
            // Too short: the text ends too early or the next byte misfits;
            // too long: the fourth digit misfits.
            return {start + (digits < groupDigits ? digits : groupDigits), true};
        }
        at = start + groupDigits;
    }
}

// Sign, integer digits with their groups, mark and decimals.
Cursor readNumber(std::string_view text, std::size_t at)
{
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t integerDigits = digitsFrom(text, at);
    at += integerDigits;
    if (integerDigits > 0 && integerDigits <= groupDigits) {
        const Cursor groups = readGroups(text, at);
        if (groups.failed)
            return groups;
        at = groups.at;
    }
    std::size_t decimals = 0;
    if (at < text.size() && (text[at] == ',' || text[at] == '.')) {
        ++at;
        decimals = digitsFrom(text, at);
        at += decimals;
    }
    return {at, integerDigits + decimals == 0};
}

// How many bytes of the unit `unit` the text matches at `at`.
std::size_t unitMatch(std::string_view text, std::size_t at, std::string_view unit)
{
    std::size_t matched = 0;
    while (matched < unit.size() && at + matched < text.size() && upperCased(text[at + matched]) == unit[matched])
        ++matched;
    return matched;
}

// The unit at `at`: where it ends, or, when none is there in full, the first
// byte that no unit goes on with (the end of the text for a unit cut short).
Cursor readUnit(std::string_view text, std::size_t at, SourceCurrency from)
{
    const auto& units = from == SourceCurrency::Crowns ? crownUnits : euroUnits;
    std::size_t longestPart = 0;
    for (const std::string_view unit : units) {
        const std::size_t matched = unitMatch(text, at, unit);
        if (matched == unit.size())
            return {at + matched, false};
        longestPart = std::max(longestPart, matched);
    }
    return {at + longestPart, true};
}

}  // namespace

AmountScan scanAmount(std::string_view text, SourceCurrency from)
{
    const Cursor number = readNumber(text, skipBlanks(text, 0));
    if (number.failed)
        return {false, number.at};
    std::size_t at = number.at;
    if (at == text.size())
        return {true, 0};
    // The unit, right after the number or after one blank; else only blanks.
    const std::size_t unitAt = at + blankAt(text, at);
    const bool blanksOnly = unitAt == text.size() || blankAt(text, unitAt) > 0;
    if (!blanksOnly) {
        const Cursor unit = readUnit(text, unitAt, from);
        if (unit.failed && unit.at > unitAt)
            return {false, unit.at};
        if (!unit.failed)
            at = unit.at;
    }
    at = skipBlanks(text, at);
    if (at == text.size())
        return {true, 0};
    return {false, at};
}

std::string_view turnIntoPointForm(std::span<char> amount)
{
    // In an amount that fits, the only signs, digits and marks are those of
    // the number: the blanks and the unit's letters are left out.
    std::size_t length = 0;
    for (const char c : amount) {
        if (isDigit(c) || c == '-' || c == '+')
            amount[length++] = c;
        else if (c == ',' || c == '.')
            amount[length++] = '.';
    }
    return {amount.data(), length};
}

}  // namespace brevina::cli
