// brevina-convert on a generated price list: how many lines per second it
// converts and how much memory it needs at most.
#pragma once

#include <cstddef>
#include <filesystem>

namespace brevina::bench {

struct ConverterRun {
    std::size_t lines = 0;
    double seconds = 0;             // wall time from start to exit
    long peakResidentKiB = 0;       // maximum resident set size of the process
    bool succeeded = false;         // exit status 0 (every line converted)

    double linesPerSecond() const { return seconds > 0 ? static_cast<double>(lines) / seconds : 0; }
};

// Writes `lines` typed amounts, one per line, into `file` (generated from
// the fixed seed, so every run converts the same list).
void writePriceList(const std::filesystem::path& file, std::size_t lines);

// Runs `converter` with `input` on standard input and standard output and
// error thrown away, `repetitions` times; gives the run of median time, with
// the highest peak memory seen over all of them.
ConverterRun measureConverter(const std::filesystem::path& converter, const std::filesystem::path& input,
                              std::size_t lines, int repetitions);

}  // namespace brevina::bench
