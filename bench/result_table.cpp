// SPDX-License-Identifier: MIT
#include "result_table.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

namespace brevina::bench {

namespace {

// Formats measured figures as short texts and lays rows of them out as a Markdown table. The
// format functions share one printf-style helper, so units and decimals are set in their format
// strings. The table takes two passes over the rows: the first finds the widest cell of each
// column, the second pads to those widths. Both build a row's cells through the same lambda, so
// the widths fit what is printed.
template <typename... Args>
std::string printed(const char* format, Args... args)
{
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

std::string cpuModelName()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    const std::string key = "model name";
    // The first matching line is enough, since Linux repeats the entry per processor. If the file
    // cannot be opened, the loop body never runs and the fallback is returned.
    for (std::string line; std::getline(cpuinfo, line);) {
        if (line.compare(0, key.size(), key) == 0) {
            const std::size_t colon = line.find(':');
            return colon == std::string::npos ? line : line.substr(colon + 2);
        }
    }
    return "unknown processor";
}

}  // namespace

std::string formatNanoseconds(double nanoseconds) { return printed("%.1f ns", nanoseconds); }

std::string formatLinesPerSecond(double linesPerSecond) { return printed("%.2f M lines/s", linesPerSecond / 1e6); }

// The input is in KiB, so 1536 prints as "1.5 MiB".
std::string formatKiB(long kib) { return printed("%.1f MiB", static_cast<double>(kib) / 1024.0); }

std::string formatRatio(double ratio) { return printed("%.2fx", ratio); }

std::string formatMilliseconds(double milliseconds) { return printed("%.1f ms", milliseconds); }

std::string machineDescription()
{
    return cpuModelName() + ", " + std::to_string(std::thread::hardware_concurrency()) + " cores";
}

void printTable(std::ostream& out, const std::vector<TableRow>& rows)
{
    const std::vector<std::string> header = {"measurement", "Brevina", "reference", "ratio", "target", "holds"};
    auto cells = [](const TableRow& row) {
        // Compares the target's characters, not pointers; a row without a target shows "-"
        // whatever its flag says.
        const std::string holds = row.target == noTarget ? noTarget : row.holds ? "yes" : "NO";
        return std::vector<std::string>{row.measurement, row.brevina, row.reference, row.ratio, row.target, holds};
    };
    // Widths in bytes; the texts are ASCII, so the columns line up.
    std::vector<std::size_t> widths(header.size());
    for (std::size_t i = 0; i < header.size(); ++i)
        widths[i] = header[i].size();
    for (const TableRow& row : rows) {
        const auto rowCells = cells(row);
        for (std::size_t i = 0; i < rowCells.size(); ++i)
            widths[i] = std::max(widths[i], rowCells[i].size());
    }
    auto printRow = [&](const std::vector<std::string>& rowCells) {
        out << '|';
        // The subtraction cannot wrap below zero, because the first pass measured these same
        // cells.
        for (std::size_t i = 0; i < rowCells.size(); ++i)
            out << ' ' << rowCells[i] << std::string(widths[i] - rowCells[i].size(), ' ') << " |";
        out << '\n';
    };
    printRow(header);
    out << '|';
    // Two more dashes cover the spaces around each cell: a width of 5 gives 7.
    for (const std::size_t width : widths)
        out << std::string(width + 2, '-') << '|';
    out << '\n';
    for (const TableRow& row : rows)
        printRow(cells(row));
}

}  // namespace brevina::bench
