// SPDX-License-Identifier: MIT
// Parsing in two stages: scanNumber reads only the grammar and records where
// the digits are; the arithmetic then works on those digit spans and never
// looks at the text again. Both stages are single loops over the text, so
// even a pasted text of many megabytes takes linear time and constant stack.
#include "amount_text/parse.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "number/pow10.h"

namespace brevina {

namespace {

// What the grammar scan found. The digit spans hold what was read before the
// scan stopped, also when it stopped early at a character that does not fit.
struct ScannedNumber {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool hasExponent = false;
    bool exponentNegative = false;
    std::string_view exponentDigits;
    std::size_t stop = 0;  // 0-based index of the first misfit, or the length
    bool valid = false;  // the whole text fits the grammar
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view digitsAt(std::string_view text, std::size_t start)
{
    std::size_t end = start;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return text.substr(start, end - start);
}

// Optional "+" or "-" at `at`; moves `at` past it and tells whether it was "-".
bool readSign(std::string_view text, std::size_t& at)
{
    if (at >= text.size() || (text[at] != '+' && text[at] != '-'))
        return false;
    return text[at++] == '-';
}

ScannedNumber scanNumber(std::string_view text)
{
    ScannedNumber scanned;
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    scanned.negative = readSign(text, at);
    if (at == text.size()) {  // empty, blanks only, or a lone sign
        scanned.stop = at;
        return scanned;
    }
    scanned.integerDigits = digitsAt(text, at);
    at += scanned.integerDigits.size();
    if (at < text.size() && text[at] == '.') {
        scanned.fractionDigits = digitsAt(text, ++at);
        at += scanned.fractionDigits.size();
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        scanned.hasExponent = true;
        scanned.exponentNegative = readSign(text, ++at);
        scanned.exponentDigits = digitsAt(text, at);
        at += scanned.exponentDigits.size();
        if (scanned.exponentDigits.empty()) {  // an exponent needs a digit
            scanned.stop = at;
            return scanned;
        }
    }
    scanned.stop = at;
    scanned.valid = at == text.size();
    return scanned;
}

// A := A * 10 + d for every digit, each operation rounded. False when a step
// overflows; A then stays at its last finite value and the rest is not read.
// Once A is nonzero it overflows within about 4933 digits, and while A is +0
// a zero digit leaves it exactly +0, so those are skipped without arithmetic:
// a pasted run of millions of zeros costs only the scan.
bool accumulateDigits(Extended& a, std::string_view digits)
{
    if (a.isZero())
        digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    const Extended ten = Extended::fromInteger(10);
    for (const char digit : digits) {
        a = a * ten + Extended::fromInteger(static_cast<std::uint64_t>(digit - '0'));
        if (!a.isFinite())
            return false;
    }
    return true;
}

// Up to this many significant digits read as an integer below 10^19 < 2^64,
// so each A := A * 10 + d on the way there is exact in the 64-bit significand
// and the integer arithmetic of a uint64 gives the very same A.
constexpr std::size_t exactlyAccumulatedDigits = 19;

std::string_view withoutLeadingZeros(std::string_view digits)
{
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

// A for the usual case, the significant digits (those after the leading zeros
// of the integer part, or of the fraction when the integer part is all zeros)
// no more than 19: exactly what accumulateDigits computes, without rounding
// steps. Nothing for longer digit strings, which must round step by step.
std::optional<Extended> exactlyAccumulated(const ScannedNumber& scanned)
{
    const std::string_view integerDigits = withoutLeadingZeros(scanned.integerDigits);
    const std::string_view fractionDigits =
        integerDigits.empty() ? withoutLeadingZeros(scanned.fractionDigits) : scanned.fractionDigits;
    if (integerDigits.size() + fractionDigits.size() > exactlyAccumulatedDigits)
        return std::nullopt;
    std::uint64_t a = 0;
    for (const std::string_view digits : {integerDigits, fractionDigits}) {
        for (const char digit : digits)
            a = a * 10u + static_cast<std::uint64_t>(digit - '0');
    }
    return Extended::fromInteger(a);
}

// The exponent as the 32-bit integer it is read into: digits beyond its range
// wrap around (2^32 + 5 reads as 5), and "-" negates with wrapping too.
std::uint32_t wrappedExponent(const ScannedNumber& scanned)
{
    std::uint32_t exponent = 0;
    for (const char digit : scanned.exponentDigits)
        exponent = exponent * 10u + static_cast<std::uint32_t>(digit - '0');
    return scanned.exponentNegative ? 0u - exponent : exponent;
}

// The power of ten by which the accumulated digits are scaled. Without an
// exponent it is minus the number c of decimals (any c of 5120 or more gives
// +0 anyway, so c is clamped there). With one, -c is first wrapped into a
// signed 8-bit number (-128..127) and added, wrapping, to the exponent:
// "1." followed by 129 zeros and "e0" scales by +127, not by -129.
int decimalScale(const ScannedNumber& scanned)
{
    constexpr std::size_t clampedDecimals = 5120;
    const std::size_t c = scanned.fractionDigits.size();
    if (!scanned.hasExponent)
        return -static_cast<int>(std::min(c, clampedDecimals));
    const auto minusCAsInt8 = static_cast<std::int8_t>(static_cast<std::uint8_t>(0u - (c & 0xFFu)));
    const std::uint32_t sum = wrappedExponent(scanned) + static_cast<std::uint32_t>(minusCAsInt8);
    return static_cast<std::int32_t>(sum);  // modular since C++20
}

ParseResult overflowed() { return {ParseStatus::Overflow, Extended(), 0}; }

}  // namespace

std::optional<PlainDecimal> readPlainDecimal(std::string_view text)
{
    PlainDecimal plain;
    const char* at = text.data();
    const char* const end = at + text.size();
    if (at != end && (*at == '+' || *at == '-'))
        plain.negative = *at++ == '-';
    if (at == end)
        return std::nullopt;
    const char* const digitsStart = at;
    const char* point = nullptr;
    for (; at != end; ++at) {
        const auto digit = static_cast<unsigned char>(*at - '0');
        if (digit < 10)
            plain.digits = plain.digits * 10u + digit;
        else if (*at == '.' && point == nullptr)
            point = at;
        else
            return std::nullopt;
    }
    const std::ptrdiff_t digitCount = (end - digitsStart) - (point != nullptr ? 1 : 0);
    if (digitCount > static_cast<std::ptrdiff_t>(exactlyAccumulatedDigits))
        return std::nullopt;
    plain.decimals = point != nullptr ? static_cast<int>(end - point - 1) : 0;
    return plain;
}

Extended plainDecimalValue(const PlainDecimal& plain)
{
    // An integer needs no scaling: A / 10^0 is A itself, exactly.
    const Extended digits = Extended::fromInteger(plain.digits);
    const Extended a = plain.decimals == 0 ? digits : scaleByPowerOfTen(digits, -plain.decimals);
    return plain.negative ? a.negated() : a;
}

ParseResult parseAmount(std::string_view text)
{
    // The usual amount in one pass: the same A and the same scaling as the
    // steps below, without looking at the text twice.
    if (const std::optional<PlainDecimal> plain = readPlainDecimal(text))
        return {ParseStatus::Ok, plainDecimalValue(*plain), 0};
    return parseAmountStepByStep(text);
}

ParseResult parseAmountStepByStep(std::string_view text)
{
    // Step 1: the grammar, without any arithmetic.
    const ScannedNumber scanned = scanNumber(text);

    // Step 2: the digits, before and after the point alike. They are read
    // before anything that follows them, so digits that overflow count as an
    // overflow even when a misfit character comes after them.
    Extended a;
    if (const std::optional<Extended> exact = exactlyAccumulated(scanned))
        a = *exact;
    else if (!accumulateDigits(a, scanned.integerDigits) || !accumulateDigits(a, scanned.fractionDigits))
        return overflowed();
    if (!scanned.valid)
        return {ParseStatus::Invalid, Extended(), scanned.stop + 1};

    // Step 3: scale by the decimal exponent.
    a = scaleByPowerOfTen(a, decimalScale(scanned));
    if (!a.isFinite())
        return overflowed();

    // Step 4: the sign last, so "-0" and "-." give -0.
    return {ParseStatus::Ok, scanned.negative ? a.negated() : a, 0};
}

}  // namespace brevina
