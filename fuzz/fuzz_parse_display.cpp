// SPDX-License-Identifier: MIT
// Any bytes through parseAmount, and every amount it reads through
// amountText and back.
//
// Properties checked for every input:
// - parseAmount returns (ASan and UBSan watch every read and every integer
//   step); an Invalid result points into the text or just past its end.
// - An Ok result is finite. Shown at 2, 3 and 4 decimals with either suffix,
//   the text is fixed notation (no "." and no "e" or "E" a field would clean
//   away), its point form (suffix stripped, first "," turned into ".") parses
//   again (an overflow only for a text of 4933 digits or more, see
//   fewestDigitsBeyondRange), and that value is shown as exactly the same
//   text.
// - Where the integer route converts the text (in either direction, at 2, 3
//   or 4 decimals), it gives the extended route's text, and convertAmountText
//   gives that text too.
//
// The same text is required only below 10^18 (an integer part of at most 18
// digits). Above it the formatter pads 18 significant digits with zeros, up
// to 4933 digits, and the parser reads every digit with one rounded step
// A * 10 + d: by design the errors add up, and the 18th digit read back may
// differ from the one shown.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "amount_text/conversion.h"
#include "amount_text/format.h"
#include "amount_text/integer_conversion.h"
#include "amount_text/parse.h"
#include "fields/field_cleaning.h"
#include "fuzz_check.h"

using namespace brevina;
using brevina::fuzzing::check;

namespace {

// Below 10^18 a shown text, read as one integer with its decimals, has at
// most 22 digits: at most three rounded steps past 2^64, plus one rounding in
// the parser's scaling and one in the formatter's, 2.5 units in the last
// place at worst. Half a unit of the 18th significant digit is at least 4.6
// of them (10^-18 / 2 against 2^-63), so the same 18 digits come back.
constexpr std::size_t roundTripIntegerDigits = 18;

// Parse reads every digit, decimals included, as one integer before it
// scales, so a shown text near the top of the range (about 1.19e4930 and up
// at 2 decimals) overflows when read back. Any integer of fewer than 4933
// digits is below 10^4932, under the largest finite value 1.19e4932.
constexpr std::size_t fewestDigitsBeyondRange = 4933;

constexpr std::string_view allSuffixes[] = {crownSuffix, euroSuffix};

std::size_t digitsOf(std::string_view shown)
{
    return static_cast<std::size_t>(
        std::count_if(shown.begin(), shown.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

std::size_t integerDigitsOf(std::string_view shown)
{
    const std::size_t mark = shown.find(',');
    const std::size_t sign = shown.starts_with('-') ? 1 : 0;
    return mark == std::string_view::npos ? shown.size() : mark - sign;
}

void checkShownText(Extended value, Precision precision, std::string_view suffix)
{
    const std::string shown = amountText(value, precision, ",", suffix);
    const std::string_view number = std::string_view(shown).substr(0, shown.size() - suffix.size());
    check(number.find_first_of(".eE") == std::string_view::npos, "the shown text is fixed notation", shown);

    const std::string pointForm = pointFormOf(shown, suffix);
    const ParseResult reparsed = parseAmount(pointForm);
    check(reparsed.status != ParseStatus::Invalid, "the shown text parses again", shown);
    check(reparsed.status == ParseStatus::Ok || digitsOf(number) >= fewestDigitsBeyondRange,
          "only a shown text of 4933 digits or more overflows when read back", shown);
    if (reparsed.status != ParseStatus::Ok || integerDigitsOf(number) > roundTripIntegerDigits) {
        return;
    }
    const std::string shownAgain = amountText(reparsed.value, precision, ",", suffix);
    check(shownAgain == shown, "the value read back is shown the same", shown + " then " + shownAgain);
}

// The integer route against the extended route (the value read, converted,
// written), with the window's separator and suffixes.
void checkIntegerRoute(std::string_view text, Extended amount)
{
    const std::optional<PlainDecimal> plain = readPlainDecimal(text);
    if (!plain)
        return;
    for (const ConversionDirection direction :
         {ConversionDirection::CrownsToEuros, ConversionDirection::EurosToCrowns}) {
        const std::optional<Extended> converted = direction == ConversionDirection::CrownsToEuros
            ? toEuro(amount, fixedRate())
            : toCrowns(amount, fixedRate());
        const std::string_view suffix = resultSuffix(direction);
        for (const PrecisionRow& row : precisionRows) {
            const Precision precision = row.precision;
            const std::optional<std::string> integer =
                convertedTextOnIntegers(*plain, direction, precision, ",", suffix);
            if (!integer)
                continue;
            check(converted.has_value(), "the integer route converts only amounts", text);
            const std::string extended = amountText(*converted, precision, ",", suffix);
            check(*integer == extended, "the integer route gives the extended route's text",
                  std::string(text) + ": " + *integer + " against " + extended);
            const std::string oneWay = convertAmountText(text, direction, precision, ",", suffix).text;
            check(oneWay == extended, "convertAmountText gives the extended route's text",
                  std::string(text) + ": " + oneWay + " against " + extended);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParseResult parsed = parseAmount(text);

    if (parsed.status == ParseStatus::Invalid) {
        check(parsed.errorPosition >= 1 && parsed.errorPosition <= text.size() + 1,
              "an Invalid result points into the text or just past it", text);
    }
    if (parsed.status != ParseStatus::Ok) {
        return 0;
    }
    check(parsed.value.isFinite(), "an Ok result is finite", text);
    checkIntegerRoute(text, parsed.value);
    for (const PrecisionRow& row : precisionRows) {
        const Precision precision = row.precision;
        for (const std::string_view suffix : allSuffixes) {
            checkShownText(parsed.value, precision, suffix);
        }
    }
    return 0;
}
