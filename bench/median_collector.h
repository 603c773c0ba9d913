// SPDX-License-Identifier: MIT
// Google Benchmark's results as the table needs them.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace brevina::bench {

// Keeps the median CPU time per iteration, in nanoseconds, of every
// benchmark run with repetitions; prints nothing itself.
class MedianCollector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    // The median in nanoseconds; throws when the benchmark did not run.
    double nanoseconds(const std::string& name) const;

private:
    std::map<std::string, double> medians_;
};

}  // namespace brevina::bench
