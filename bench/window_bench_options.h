// SPDX-License-Identifier: MIT
// The command line and the arithmetic that the benchmarks of the running
// window program share: Brevina and the minimal Qt window, started in turn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brevina::bench {

struct WindowBenchOptions {
    int runs = 0;
    std::string brevina;
    std::string minimalWindow;
};

// Reads `[--runs N] BREVINA MINIMAL_WINDOW`; any other command line prints
// the usage with `programName` and exits with status 2.
WindowBenchOptions readWindowBenchOptions(int argc, char** argv, std::string_view programName, int defaultRuns);

// The middle value, or the mean of the two middle ones. Precondition: not empty.
double median(std::vector<double> values);

}  // namespace brevina::bench
