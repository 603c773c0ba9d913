// SPDX-License-Identifier: MIT
#include "session/problem_messages.h"

#include <string_view>

#include "amount_text/conversion.h"
#include "amounts/currency_units.h"
#include "session/message_text.h"
#include "session/translation.h"

namespace brevina::cli {

namespace {

constexpr std::string_view programName = "brevina-convert";

// Where a problem lies, with the placeholders {1} the row (or the
// argument's number), {2} the file's line, {3} the character in that line,
// {4} the field's number, {5} a blank and the field's title in quotes, or
// nothing. A record of delimited text is named as a spreadsheet shows it:
// its row, and its column by number and title; the file's line only where a
// line break in quotes makes it another. The character is left out there,
// as a spreadsheet shows cells, not a line's characters, and the message
// quotes the cell. A plain line and an argument are named by their line (or
// number) and the column where the fault begins, as editors count columns;
// the first line of delimited text that is not UTF-8 by its line and
// character, since "column" names a field there.
const char* placePattern(const Problem& problem)
{
    const bool atCharacter = problem.column != 0;
    if (problem.source == RecordSource::Arguments)
        return atCharacter ? translated("argument {1}, column {3}") : translated("argument {1}");
    if (problem.source == RecordSource::Lines)
        return atCharacter ? translated("line {2}, column {3}") : translated("line {2}");
    if (problem.kind == ProblemKind::NotUtf8)
        return atCharacter ? translated("line {2}, character {3}") : translated("line {2}");
    return problem.record == problem.line ? translated("row {1}, column {4}{5}")
                                          : translated("row {1} (line {2}), column {4}{5}");
}

// What is wrong, with the placeholders {1} the cell's text in quotes, {2}
// the field's number, {3} the remedy's option and {4} its value.
const char* problemPattern(ProblemKind kind)
{
    switch (kind) {
    case ProblemKind::NotAnAmount: return translated("not an amount: {1}");
    case ProblemKind::Ambiguous:
        return translated(
            "ambiguous amount: {1}; give --decimal-mark , if its \".\" groups thousands, or --decimal-mark . if it "
            "is decimal");
    case ProblemKind::BeyondRange: return translated("beyond the number range: {1}");
    case ProblemKind::MissingField: return translated("no such cell: {1}");
    case ProblemKind::NotUtf8:
        return translated(
            "not UTF-8; if the file is in Windows-1250, as spreadsheets on Windows write it, give {3} {4}");
    }
    return "";
}

const char* leftOutPattern(RecordSource source)
{
    switch (source) {
    case RecordSource::Arguments: return translated("more arguments were not converted; their messages are left out");
    case RecordSource::Lines: return translated("more lines were not converted; their messages are left out");
    case RecordSource::Records: return translated("more rows were not converted; their messages are left out");
    }
    return "";
}

// {1} of {2}, by the number not converted.
const char* summaryPattern(RecordSource source, std::size_t notConverted)
{
    switch (source) {
    case RecordSource::Arguments:
        return translatedPlural("{1} of {2} arguments was not converted", "{1} of {2} arguments were not converted",
                                notConverted);
    case RecordSource::Lines:
        return translatedPlural("{1} of {2} lines was not converted", "{1} of {2} lines were not converted",
                                notConverted);
    case RecordSource::Records:
        return translatedPlural("{1} of {2} rows was not converted", "{1} of {2} rows were not converted",
                                notConverted);
    }
    return "";
}

std::string quoted(std::string_view text)
{
    std::string result;
    appendQuoted(result, text);
    return result;
}

}  // namespace

void ProblemMessages::add(std::string_view text)
{
    message_.clear();
    message_.append(programName).append(": ").append(text).append("\n");
    messages_.add(message_);
}

// Examples: brevina-convert: line 4, column 2: not an amount: "1e3"
//           brevina-convert: row 32 (line 39), column 3 "Cena": not an amount: "12x"
void ProblemMessages::problem(const Problem& problem)
{
    if (problem.kind != ProblemKind::NotUtf8 && ++recordMessages_ > messageLimit) {
        if (recordMessages_ == messageLimit + 1)
            add(leftOutPattern(problem.source));
        return;
    }
    const std::string title = problem.title.empty() ? std::string() : " " + quoted(problem.title);
    const std::string place = fillIn(placePattern(problem),
                                     {std::to_string(problem.record), std::to_string(problem.line),
                                      std::to_string(problem.column), std::to_string(problem.field), title});
    const std::string what =
        fillIn(problemPattern(problem.kind),
               {quoted(problem.text), std::to_string(problem.field), problem.remedy.option, problem.remedy.value});
    add(place + ": " + what);
    if (problem.remedy.option == "--input")
        add(fillIn(translated("{1} is a file; to convert the file, use --input FILE"), {quoted(problem.remedy.value)}));
}

void ProblemMessages::summary(const RunSummary& summary)
{
    const std::size_t notConverted = summary.notConvertedInAll();
    if (notConverted != 0)
        add(fillIn(summaryPattern(summary.source, notConverted),
                   {std::to_string(notConverted), std::to_string(summary.read)}));
    if (summary.rule)
        addRule(*summary.rule);
    if (summary.totals)
        addTotals(*summary.totals, summary.direction);
}

// The rate as the changeover's law writes it, with six figures.
static_assert(crownsPerThousandEuros == 30126 && thousandEuros == 1000, "the rule's words name the rate");

void ProblemMessages::addRule(const ConversionRule& rule)
{
    // One form for every precision: each has more than one decimal, and the
    // Slovak words fit 2 to 4 decimals, as precisionRows lists them.
    add(fillIn(translated("rule: 1 \u20AC = 30,1260 Sk; crowns are divided by it, euros multiplied by it, never by an "
                          "inverse rate; rounded once, at the end, to {1} decimals, halves away from zero"),
               {std::to_string(decimalsOf(rule.precision))}));
}

// Example, from crowns:
//   brevina-convert: total of the 2 amounts converted: 60,252 Sk
//   brevina-convert: that total converted once: 2,00 €
//   brevina-convert: sum of the converted amounts: 2,00 €
//   brevina-convert: difference, converted once less the sum: 0,00 €
void ProblemMessages::addTotals(const RunTotals& totals, ConversionDirection direction)
{
    const bool fromCrowns = direction == ConversionDirection::CrownsToEuros;
    const std::string_view sourceUnit = fromCrowns ? crownUnit : euroSign;
    const std::string_view resultUnit = fromCrowns ? euroSign : crownUnit;
    const auto withUnit = [](std::string_view amount, std::string_view unit) {
        return std::string(amount).append(" ").append(unit);
    };
    add(fillIn(translatedPlural("total of the {1} amount converted: {2}", "total of the {1} amounts converted: {2}",
                                totals.amounts),
               {std::to_string(totals.amounts), withUnit(totals.sourceSum, sourceUnit)}));
    add(totals.convertedOnce
            ? fillIn(translated("that total converted once: {1}"), {withUnit(*totals.convertedOnce, resultUnit)})
            : std::string(translated("that total converted once: beyond the number range")));
    add(fillIn(translated("sum of the converted amounts: {1}"), {withUnit(totals.convertedSum, resultUnit)}));
    if (totals.difference)
        add(fillIn(translated("difference, converted once less the sum: {1}"),
                   {withUnit(*totals.difference, resultUnit)}));
}

}  // namespace brevina::cli
