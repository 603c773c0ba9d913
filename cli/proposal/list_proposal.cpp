// SPDX-License-Identifier: MIT
#include "proposal/list_proposal.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "proposal/amount_cells.h"
#include "proposal/price_titles.h"

namespace brevina::cli {

namespace {

using Kind = AmountCell::Kind;

// In the order preferred where two split the records alike.
constexpr std::array<char, 4> delimiters = {';', ',', '\t', '|'};

// The cells of one column in the records, by what the grammar makes of them.
struct ColumnReading {
    std::size_t amounts = 0;
    std::size_t notAmounts = 0;
    std::size_t withDecimals = 0;
    std::size_t commaShown = 0;
    std::size_t pointShown = 0;

    void add(const AmountCell& cell)
    {
        countIf(amounts, cell.kind == Kind::Amount);
        countIf(notAmounts, cell.kind == Kind::NotAmount);
        countIf(withDecimals, cell.kind == Kind::Amount && cell.hasDecimals);
        countIf(commaShown, cell.shownMark == DecimalMark::Comma);
        countIf(pointShown, cell.shownMark == DecimalMark::Point);
    }
    static void countIf(std::size_t& count, bool counted) { count += counted ? 1U : 0U; }
    // At least three quarters of the cells that are not empty are amounts.
    bool holdsAmounts() const { return amounts > 0 && 3 * notAmounts <= amounts; }
    bool mostlyDecimals() const { return 2 * withDecimals > amounts; }
    std::optional<DecimalMark> decimalMark() const
    {
        if (commaShown > 0 && pointShown == 0)
            return DecimalMark::Comma;
        if (pointShown > 0 && commaShown == 0)
            return DecimalMark::Point;
        return std::nullopt;
    }
};

const std::string noText;

const std::string& cellOf(const RecordFields& record, std::size_t column)
{
    return column <= record.size() ? record[column - 1] : noText;
}

ColumnReading readColumn(std::span<const RecordFields> records, std::size_t column, ConversionDirection from)
{
    ColumnReading reading;
    for (const RecordFields& record : records)
        reading.add(readAmountCell(cellOf(record, column), from));
    return reading;
}

// How consistently a delimiter splits the records: how many of them have
// the commonest number of fields (the larger number where two are as
// common), that number, and how many records there are.
struct Split {
    std::size_t records = 0;
    std::size_t fields = 0;
    std::size_t total = 0;

    bool consistent() const { return fields > 1 && 2 * records >= total; }
    double share() const { return static_cast<double>(records) / static_cast<double>(total); }
};

Split splitBy(std::string_view utf8, char delimiter, bool cut)
{
    std::map<std::size_t, std::size_t> recordsByFields;
    Split best;
    for (const RecordFields& record : firstRecords(utf8, delimiter, cut, proposalRecords)) {
        if (record.size() == 1 && record.front().empty())
            continue;  // an empty line, which no delimiter splits
        ++recordsByFields[record.size()];
        ++best.total;
    }
    for (const auto& [fields, records] : recordsByFields)
        if (records >= best.records) {
            best.records = records;
            best.fields = fields;
        }
    return best;
}

std::optional<char> delimiterOf(std::string_view utf8, bool cut)
{
    std::optional<char> chosen;
    double chosenShare = 0;
    for (const char delimiter : delimiters) {
        const Split split = splitBy(utf8, delimiter, cut);
        if (split.consistent() && split.share() > chosenShare) {
            chosen = delimiter;
            chosenShare = split.share();
        }
    }
    return chosen;
}

// The rank of an amount column as the price column: its title says price,
// then its amounts mostly show decimals (a code or a count does not).
int priceRank(bool saysPrice, const ColumnReading& reading)
{
    return (saysPrice ? 2 : 0) + (reading.mostlyDecimals() ? 1 : 0);
}

// The price column of delimited records, with its header and decimal mark.
void proposeColumn(ListProposal& proposal, const std::vector<RecordFields>& records, ConversionDirection from)
{
    if (records.size() < 2)
        return;
    const std::span<const RecordFields> all(records);
    const std::span<const RecordFields> below = all.subspan(1);
    // brevina-convert refuses a column that its first record lacks.
    const std::size_t columns = records.front().size();
    int bestRank = -1;
    ColumnReading chosen;
    for (std::size_t column = 1; column <= columns; ++column) {
        const std::string& first = cellOf(records.front(), column);
        const bool titled = readAmountCell(first, from).kind == Kind::NotAmount;
        // Below a title, the cells below; else the first record's amount too.
        const ColumnReading reading = readColumn(titled ? below : all, column, from);
        const int rank = priceRank(titled && titleSaysPrice(first), reading);
        if (reading.holdsAmounts() && rank > bestRank) {
            bestRank = rank;
            chosen = reading;
            proposal.column = column;
            proposal.header = titled;
        }
    }
    if (proposal.header)
        proposal.titles = records.front();
    proposal.decimalMark = chosen.decimalMark();
}

// The first delimiter that none of `lines` holds: one column's delimiter,
// which splits none of its cells ("1,50" under "Cena;DPH" takes a tab).
std::optional<char> delimiterOutside(std::span<const RecordFields> lines)
{
    for (const char delimiter : delimiters) {
        const auto holds = [delimiter](const RecordFields& line) {
            return line.front().find(delimiter) != std::string::npos;
        };
        if (std::none_of(lines.begin(), lines.end(), holds))
            return delimiter;
    }
    return std::nullopt;
}

// Lines that are all amounts, or all but a title on the first.
void proposeLines(ListProposal& proposal, const std::vector<RecordFields>& lines, ConversionDirection from)
{
    const ColumnReading all = readColumn(lines, 1, from);
    if (all.amounts > 0 && all.notAmounts == 0) {
        proposal.oneAmountALine = true;
        proposal.decimalMark = all.decimalMark();
        return;
    }
    const auto below = std::span<const RecordFields>(lines).subspan(1);
    const ColumnReading belowFirst = readColumn(below, 1, from);
    proposal.delimiter = delimiterOutside(lines);
    if (all.notAmounts == 1 && belowFirst.notAmounts == 0 && belowFirst.amounts > 0 && proposal.delimiter) {
        proposal.column = 1;
        proposal.header = true;
        proposal.titles = lines.front();
        proposal.decimalMark = belowFirst.decimalMark();
    }
}

}  // namespace

ListProposal proposeListOptions(std::string_view firstBytes, ConversionDirection from, bool cut)
{
    ListProposal proposal;
    if (firstBytes.empty())
        return proposal;
    proposal.encoding = encodingOfFirstBytes(firstBytes, cut);
    const std::string utf8 = firstBytesInUtf8(firstBytes, *proposal.encoding);
    const std::vector<RecordFields> lines = firstRecords(utf8, std::nullopt, cut, proposalRecords);
    if (lines.empty())
        return proposal;
    proposeLines(proposal, lines, from);
    if (proposal.oneAmountALine || proposal.column != 0)
        return proposal;
    proposal.delimiter = delimiterOf(utf8, cut);
    if (proposal.delimiter)
        proposeColumn(proposal, firstRecords(utf8, proposal.delimiter, cut, proposalRecords), from);
    return proposal;
}

}  // namespace brevina::cli
