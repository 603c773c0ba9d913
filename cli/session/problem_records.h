// SPDX-License-Identifier: MIT
// What brevina-convert finds wrong with a record, and what a run did, as
// data: the command line words them (problem_messages.h), and any other
// front end may word them its own way, without reading them back out of a
// message.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "amount_text/conversion_direction.h"
#include "amount_text/precision.h"
#include "session/usage_problem.h"

namespace brevina::cli {

enum class ProblemKind {
    NotAnAmount,  // the cell's text stops fitting the grammar at `column`
    Ambiguous,  // "1.000" and the like: the decimal mark is not known
    BeyondRange,  // the amount, or its converted value, exceeds the number range
    MissingField,  // the record has no field number `field`
    NotUtf8,  // the first line of the input that is not UTF-8 (reported once)
};
inline constexpr std::size_t problemKindCount = 5;

// Where the amounts come from, and so what one of them is called.
enum class RecordSource { Arguments, Lines, Records };

// An option with its value that would convert what was not converted, such
// as --decimal-mark ","; `option` is empty when there is none.
struct Remedy {
    std::string_view option;
    std::string_view value;
};

// The views are valid during the call that hands the problem over.
struct Problem {
    ProblemKind kind = ProblemKind::NotAnAmount;
    RecordSource source = RecordSource::Lines;
    // The record's number as a spreadsheet numbers its rows: from 1, the
    // header included; an argument's number among the amounts given.
    std::size_t record = 0;
    std::size_t firstLine = 0;  // the input's line the record starts on
    std::size_t line = 0;  // the input's line the problem lies on
    // The character (from 1) of `line` where the text stops being an amount
    // or stops being UTF-8; 0 where the whole cell is at fault.
    std::size_t column = 0;
    std::size_t field = 0;  // delimited text: the field's number from 1; 0 otherwise
    std::string_view title;  // the field's title in the header, or empty
    std::string_view text;  // the cell's text as read (all a message may quote of it)
    Remedy remedy;
};

// The totals of --total. Amounts are written as the converter writes them,
// without their unit: sign, digits, a decimal comma ("-1234,50").
struct RunTotals {
    std::size_t amounts = 0;  // the amounts converted, which the totals add up
    std::string sourceSum;  // exact, with as many decimals as the longest amount
    // That sum converted once, rounded to the precision; nothing when it
    // exceeds the number range.
    std::optional<std::string> convertedOnce;
    std::string convertedSum;  // the converted amounts added up, exactly
    std::optional<std::string> difference;  // convertedOnce - convertedSum
};

// How the amounts were converted, for a front end that states the rule: the
// fixed rate, crowns divided by it and euros multiplied, rounded once to
// `precision`, halves away from zero.
struct ConversionRule {
    ConversionDirection direction = ConversionDirection::CrownsToEuros;
    Precision precision = startingPrecision;
};

// One for each run, after its last record.
struct RunSummary {
    RecordSource source = RecordSource::Lines;
    ConversionDirection direction = ConversionDirection::CrownsToEuros;
    std::size_t read = 0;  // records converted or not, the header left out
    std::size_t converted = 0;
    std::size_t empty = 0;  // nothing in the cell: an empty output cell, and no problem
    std::array<std::size_t, problemKindCount> notConverted{};  // by ProblemKind
    std::optional<RunTotals> totals;  // with --total
    std::optional<ConversionRule> rule;  // with --total or --verbose

    std::size_t notConvertedInAll() const
    {
        std::size_t sum = 0;
        for (const std::size_t count : notConverted)
            sum += count;
        return sum;
    }
};

class ProblemListener {
public:
    virtual ~ProblemListener() = default;
    virtual void problem(const Problem& problem) = 0;
    virtual void summary(const RunSummary& summary) = 0;
    // A wrong command line, before the summary; nothing is converted then.
    virtual void usageProblem(const UsageProblem& problem) { (void)problem; }
};

}  // namespace brevina::cli
