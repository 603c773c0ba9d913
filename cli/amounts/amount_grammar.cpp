// SPDX-License-Identifier: MIT
#include "amounts/amount_grammar.h"

#include <algorithm>

#include "amount_text/ascii_case.h"
#include "amounts/currency_units.h"

namespace brevina::cli {

namespace {

constexpr std::size_t groupDigits = 3;

constexpr std::string_view noBreakSpace = "\u00A0";
constexpr std::string_view narrowNoBreakSpace = "\u202F";

// A unit is matched letter by letter ignoring case; "€" has no case.
constexpr std::string_view crownUnits[] = {"SKK", "SK"};
constexpr std::string_view euroUnits[] = {euroCode, euroSign};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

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

// The marks an amount may hold for a choice of decimal mark: one or two
// decimal marks, and a mark that may group thousands besides the blanks.
struct Marks {
    char decimal = ',';
    char otherDecimal = '.';  // the same as `decimal` when only one is allowed
    char group = 0;  // 0: only blanks group
};

// Indexed by DecimalMark: Either, Comma, Point.
constexpr Marks marksByChoice[] = {{',', '.', 0}, {',', ',', '.'}, {'.', '.', ','}};

constexpr const Marks& marksFor(DecimalMark mark) { return marksByChoice[static_cast<int>(mark)]; }

// The length of the group separator at `at` (a blank, or the group mark), or 0.
std::size_t separatorAt(std::string_view text, std::size_t at, char groupMark)
{
    if (groupMark != 0 && at < text.size() && text[at] == groupMark)
        return 1;
    return blankAt(text, at);
}

// The integer digits after the first group: each group a separator and
// exactly three digits, every separator of one kind (blanks, or the group
// mark). A separator not followed by a digit is left for what follows.
struct Groups {
    Cursor cursor;
    bool any = false;  // at least one group was read
};

Groups readGroups(std::string_view text, std::size_t at, char groupMark)
{
    bool any = false;
    bool byMark = false;
    for (;;) {
        const std::size_t separator = separatorAt(text, at, groupMark);
        if (separator == 0 || at + separator >= text.size() || !isDigit(text[at + separator]))
            return {{at, false}, any};
        const bool isMark = text[at] == groupMark;
        if (any && isMark != byMark)
            return {{at, true}, any};
        byMark = isMark;
        any = true;
        const std::size_t start = at + separator;
        const std::size_t digits = digitsFrom(text, start);
        if (digits != groupDigits) {
            // Too short: the text ends too early or the next byte misfits;
            // too long: the fourth digit misfits.
            return {{start + (digits < groupDigits ? digits : groupDigits), true}, any};
        }
        at = start + groupDigits;
    }
}

// What readNumber saw, enough to tell an ambiguous "." from a clear one.
struct NumberShape {
    Cursor cursor;
    std::size_t integerDigits = 0;
    bool grouped = false;
    bool leadingZero = false;
    char mark = 0;  // the decimal mark read, or 0
    std::size_t decimals = 0;
};

// Sign, integer digits with their groups, mark and decimals.
NumberShape readNumber(std::string_view text, std::size_t at, const Marks& marks)
{
    NumberShape shape;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    shape.integerDigits = digitsFrom(text, at);
    shape.leadingZero = shape.integerDigits > 0 && text[at] == '0';
    at += shape.integerDigits;
    if (shape.integerDigits > 0 && shape.integerDigits <= groupDigits) {
        const Groups groups = readGroups(text, at, marks.group);
        shape.grouped = groups.any;
        if (groups.cursor.failed) {
            shape.cursor = groups.cursor;
            return shape;
        }
        at = groups.cursor.at;
    }
    if (at < text.size() && (text[at] == marks.decimal || text[at] == marks.otherDecimal)) {
        shape.mark = text[at];
        ++at;
        shape.decimals = digitsFrom(text, at);
        at += shape.decimals;
    }
    shape.cursor = {at, shape.integerDigits + shape.decimals == 0};
    return shape;
}

// "1.000" may be one or a thousand: only the other marks of the list could tell.
bool isAmbiguous(const NumberShape& shape)
{
    return shape.mark == '.' && shape.decimals == groupDigits && shape.integerDigits >= 1 &&
        shape.integerDigits <= groupDigits && !shape.grouped && !shape.leadingZero;
}

// How many bytes of the unit `unit` the text matches at `at`.
std::size_t unitMatch(std::string_view text, std::size_t at, std::string_view unit)
{
    std::size_t matched = 0;
    while (matched < unit.size() && at + matched < text.size() && asciiUpper(text[at + matched]) == unit[matched])
        ++matched;
    return matched;
}

// The unit at `at`: where it ends, or, when none is there in full, the first
// byte that no unit goes on with (the end of the text for a unit cut short).
Cursor readUnit(std::string_view text, std::size_t at, ConversionDirection direction)
{
    const auto& units = direction == ConversionDirection::CrownsToEuros ? crownUnits : euroUnits;
    std::size_t longestPart = 0;
    for (const std::string_view unit : units) {
        const std::size_t matched = unitMatch(text, at, unit);
        if (matched == unit.size())
            return {at + matched, false};
        longestPart = std::max(longestPart, matched);
    }
    return {at + longestPart, true};
}

// The amount's end after the number: the unit, right after the number or
// after one blank, and a full stop right after it, as a sentence ends; then
// only blanks. With the unit before the number (`unitBefore`), only blanks.
Cursor readEnd(std::string_view text, std::size_t at, ConversionDirection direction, bool unitBefore)
{
    if (at == text.size())
        return {at, false};
    const std::size_t unitAt = at + blankAt(text, at);
    const bool blanksOnly = unitAt == text.size() || blankAt(text, unitAt) > 0;
    if (!blanksOnly && !unitBefore) {
        const Cursor unit = readUnit(text, unitAt, direction);
        if (unit.failed && unit.at > unitAt)
            return unit;
        if (!unit.failed)
            at = unit.at < text.size() && text[unit.at] == '.' ? unit.at + 1 : unit.at;
    }
    at = skipBlanks(text, at);
    return {at, at != text.size()};
}

// The unit before the number, with one blank or none after it ("SKK 1 234",
// "€12,50"): where the number starts, or, when a unit is begun and not
// finished, the byte where it stops fitting.
struct LeadingUnit {
    Cursor cursor;
    bool found = false;
};

LeadingUnit readLeadingUnit(std::string_view text, std::size_t at, ConversionDirection direction)
{
    // The usual amount starts with its number.
    if (isDigit(text[at]) || text[at] == '-' || text[at] == '+' || text[at] == ',' || text[at] == '.')
        return {{at, false}, false};
    const Cursor unit = readUnit(text, at, direction);
    if (!unit.failed) {
        // "Sk.5" is no half crown: a mark may not start the number there.
        const std::size_t numberAt = unit.at + blankAt(text, unit.at);
        const bool markFirst = numberAt < text.size() && (text[numberAt] == ',' || text[numberAt] == '.');
        return {{numberAt, markFirst}, true};
    }
    return {{unit.failed && unit.at > at ? unit.at : at, unit.at > at}, false};
}

// With both marks in the number ("1.234,56", "1,234.56"), the last one is
// decimal and the other groups the digits before it in threes: the choice
// of --decimal-mark that the number makes for itself. Otherwise `mark`.
DecimalMark markOfNumber(std::string_view text, std::size_t at, DecimalMark mark)
{
    if (mark != DecimalMark::Either)
        return mark;
    char last = 0;
    bool comma = false;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == ',' || c == '.') {
            comma |= c == ',';
            point |= c == '.';
            last = c;
        } else if (!isDigit(c) && c != '+' && c != '-' && blankAt(text, at) == 0) {
            break;
        }
    }
    if (!comma || !point)
        return DecimalMark::Either;
    return last == ',' ? DecimalMark::Comma : DecimalMark::Point;
}

}  // namespace

AmountScan scanAmount(std::string_view text, ConversionDirection direction, DecimalMark mark)
{
    AmountScan scan;
    const std::size_t start = skipBlanks(text, 0);
    if (start == text.size()) {
        scan.empty = true;
        scan.stop = start;
        return scan;
    }
    const LeadingUnit unit = readLeadingUnit(text, start, direction);
    if (unit.cursor.failed) {
        scan.stop = unit.cursor.at;
        return scan;
    }
    const std::size_t numberAt = unit.cursor.at;
    scan.mark = markOfNumber(text, numberAt, mark);
    const NumberShape number = readNumber(text, numberAt, marksFor(scan.mark));
    const Cursor end = number.cursor.failed ? number.cursor : readEnd(text, number.cursor.at, direction, unit.found);
    if (end.failed) {
        scan.stop = end.at;
        return scan;
    }
    if (scan.mark == DecimalMark::Either && isAmbiguous(number)) {
        scan.ambiguous = true;
        return scan;
    }
    scan.fits = true;
    scan.numberBegin = numberAt;
    scan.numberEnd = number.cursor.at;
    return scan;
}

std::string_view rewriteInPointForm(std::span<char> amount, const AmountScan& scan)
{
    // In the number of an amount that fits, the only signs, digits and marks
    // are its own: the blanks and the group marks are left out.
    // The form goes to the text's start, never past the byte it is read from.
    const Marks& marks = marksFor(scan.mark);
    std::size_t length = 0;
    for (std::size_t at = scan.numberBegin; at < scan.numberEnd; ++at) {
        const char c = amount[at];
        if (isDigit(c) || c == '-' || c == '+')
            amount[length++] = c;
        else if (c == marks.decimal || c == marks.otherDecimal)
            amount[length++] = '.';
    }
    return {amount.data(), length};
}

}  // namespace brevina::cli
