// SPDX-License-Identifier: MIT
// The one table that `make bench` prints: each measurement beside its
// reference, their ratio, the target and whether it holds, as Markdown so
// that it can go into bench/README.md as it is.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace brevina::bench {

// The target of a row measured only to be seen; its "holds" reads the same.
inline constexpr const char* noTarget = "-";

struct TableRow {
    std::string measurement;
    std::string brevina;
    std::string reference;
    std::string ratio;
    std::string target;
    bool holds = false;
};

// "95.3 ns", "1.85 M lines/s", "3.9 MiB", "5.40x", "85.2 ms".
std::string formatNanoseconds(double nanoseconds);
std::string formatLinesPerSecond(double linesPerSecond);
std::string formatKiB(long kib);
std::string formatRatio(double ratio);
std::string formatMilliseconds(double milliseconds);

// The machine: the processor's model name and the number of cores.
std::string machineDescription();

void printTable(std::ostream& out, const std::vector<TableRow>& rows);

}  // namespace brevina::bench
