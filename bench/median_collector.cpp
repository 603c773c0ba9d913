// SPDX-License-Identifier: MIT
#include "median_collector.h"

#include <stdexcept>

namespace brevina::bench {

namespace {

// Google Benchmark passes its results to ReportRuns, which keeps just the median aggregates,
// scaled to nanoseconds by the unit each was reported in, for nanoseconds() to look up by name
// after the benchmarks have run.
constexpr double nanosecondsPerUnit(benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kSecond: return 1e9;
    case benchmark::kMillisecond: return 1e6;
    case benchmark::kMicrosecond: return 1e3;
    case benchmark::kNanosecond: break;
    }
    return 1;
}

}  // namespace

// Returning false here would make Google Benchmark skip the benchmarks.
bool MedianCollector::ReportContext(const Context&) { return true; }

void MedianCollector::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // function_name is the registered name without suffixes such as the repetition count, so
        // lookups use the plain name. A median of 2.5 in microseconds is stored as 2500.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            medians_[run.run_name.function_name] = run.GetAdjustedCPUTime() * nanosecondsPerUnit(run.time_unit);
    }
}

double MedianCollector::nanoseconds(const std::string& name) const
{
    const auto found = medians_.find(name);
    if (found == medians_.end())
        throw std::runtime_error("benchmark " + name + " did not run");
    return found->second;
}

}  // namespace brevina::bench
