// SPDX-License-Identifier: MIT
// brevina-convert, and the awk a user would otherwise reach for, on
// generated price lists: how long a run takes and how much memory it needs
// at most.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace brevina::bench {

struct ConverterRun {
    std::size_t lines = 0;
    double seconds = 0;  // wall time from start to exit
    long peakResidentKiB = 0;  // maximum resident set size of the process
    int exitStatus = -1;  // the same in every repetition, else -1

    double linesPerSecond() const { return seconds > 0 ? static_cast<double>(lines) / seconds : 0; }
};

// A program and its arguments; the program is looked up in PATH.
using Command = std::vector<std::string>;

// Writes `lines` typed amounts, one per line, into `file` (generated from
// the fixed seed, so every run converts the same list).
void writePriceList(const std::filesystem::path& file, std::size_t lines);
// `lines` lines that are no amounts, as long as typical prices with a label.
void writeRejectedList(const std::filesystem::path& file, std::size_t lines);
// A price list as a spreadsheet exports it: a name and the price, CRLF.
void writeCsvPriceList(const std::filesystem::path& file, std::size_t lines);
// The same price list as writePriceList with lone CRs as line ends, as
// "CSV (Macintosh)" exports are written.
void writeCrPriceList(const std::filesystem::path& file, std::size_t lines);
// A price list as a spreadsheet on a Slovak Windows desktop exports it: a
// name with diacritics and the price, in Windows-1250, CRLF.
void writeWindows1250PriceList(const std::filesystem::path& file, std::size_t lines);
// One line of `bytes` digits.
void writeLongLine(const std::filesystem::path& file, std::size_t bytes);

// One command on one input: standard output thrown away, standard error
// into `errorFile` (/dev/null when empty).
struct CommandJob {
    Command command;
    std::filesystem::path input;
    std::size_t lines = 0;
    std::filesystem::path errorFile;
};

// Runs the jobs in turn, `repetitions` rounds of all of them, so that a
// change in the shared machine's speed touches every job alike; gives for
// each job its run of median time, with the highest peak memory seen over
// all its runs.
std::vector<ConverterRun> measureInTurn(const std::vector<CommandJob>& jobs, int repetitions);

}  // namespace brevina::bench
