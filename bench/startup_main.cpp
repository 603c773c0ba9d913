// SPDX-License-Identifier: MIT
// brevina-startup-bench: Brevina's start beside the minimal Qt window's,
// under an X server (make bench-startup runs it under Xvfb).
//
//   brevina-startup-bench [--runs N] BREVINA MINIMAL_WINDOW
//
// Both are started N times, alternately and in turn first, after one
// discarded start each that fills the caches; the table gives the medians.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "result_table.h"
#include "window_bench_options.h"
#include "window_start.h"

namespace {

using namespace brevina::bench;

constexpr int defaultRuns = 21;
// Long enough for a Qt window to draw its first frames under Xvfb.
constexpr int settleMilliseconds = 500;
constexpr double maximumStartupRatio = 1.2;

struct Medians {
    double milliseconds = 0;
    double residentKiB = 0;
    double settledPeakKiB = 0;
};

Medians mediansOf(const std::vector<WindowStart>& starts)
{
    std::vector<double> times, resident, peak;
    for (const WindowStart& start : starts) {
        times.push_back(start.millisecondsToMapped);
        resident.push_back(static_cast<double>(start.residentKiBAtMapped));
        peak.push_back(static_cast<double>(start.peakResidentKiBSettled));
    }
    return {median(times), median(resident), median(peak)};
}

TableRow ratioRow(std::string measurement, const std::string& brevina, const std::string& minimal, double ratio)
{
    return {std::move(measurement), brevina,   "minimal Qt window " + minimal,
            formatRatio(ratio),     "<= 1.2x", ratio <= maximumStartupRatio};
}

}  // namespace

int main(int argc, char** argv)
{
    const WindowBenchOptions options = readWindowBenchOptions(argc, argv, "brevina-startup-bench", defaultRuns);
    WindowStartWatcher watcher;
    watcher.measure(options.brevina, settleMilliseconds);
    watcher.measure(options.minimalWindow, settleMilliseconds);

    std::vector<WindowStart> brevinaStarts, minimalStarts;
    std::cerr << options.runs << " starts of each";
    for (int run = 0; run < options.runs; ++run) {
        // In turn first, so that neither always follows the other.
        const bool brevinaFirst = run % 2 == 0;
        const std::string& first = brevinaFirst ? options.brevina : options.minimalWindow;
        const std::string& second = brevinaFirst ? options.minimalWindow : options.brevina;
        const WindowStart a = watcher.measure(first, settleMilliseconds);
        const WindowStart b = watcher.measure(second, settleMilliseconds);
        brevinaStarts.push_back(brevinaFirst ? a : b);
        minimalStarts.push_back(brevinaFirst ? b : a);
        std::cerr << '.' << std::flush;
    }
    std::cerr << '\n';

    const Medians brevina = mediansOf(brevinaStarts);
    const Medians minimal = mediansOf(minimalStarts);
    const std::string runs = " (median of " + std::to_string(options.runs) + ")";
    const std::vector<TableRow> rows = {
        ratioRow("time to mapped main window" + runs, formatMilliseconds(brevina.milliseconds),
                 formatMilliseconds(minimal.milliseconds), brevina.milliseconds / minimal.milliseconds),
        ratioRow("resident memory at mapping" + runs, formatKiB(static_cast<long>(brevina.residentKiB)),
                 formatKiB(static_cast<long>(minimal.residentKiB)), brevina.residentKiB / minimal.residentKiB),
        ratioRow("peak resident memory after first frames" + runs, formatKiB(static_cast<long>(brevina.settledPeakKiB)),
                 formatKiB(static_cast<long>(minimal.settledPeakKiB)), brevina.settledPeakKiB / minimal.settledPeakKiB),
    };
    std::cout << "Machine: " << machineDescription() << ", Xvfb\n\n";
    printTable(std::cout, rows);
    return 0;
}
