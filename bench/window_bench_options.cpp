// SPDX-License-Identifier: MIT
#include "window_bench_options.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace brevina::bench {

// Turns the command line into run count and program paths, and reduces repeated measurements to
// their median.
WindowBenchOptions readWindowBenchOptions(int argc, char** argv, std::string_view programName, int defaultRuns)
{
    WindowBenchOptions options;
    options.runs = defaultRuns;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // atoi gives 0 for text that is no number, so such a value, like zero or a negative one,
        // becomes one run.
        if (argument == "--runs" && i + 1 < argc)
            options.runs = std::max(1, std::atoi(argv[++i]));
        else
            programs.emplace_back(argument);
    }
    if (programs.size() != 2) {
        std::cerr << "usage: " << programName << " [--runs N] BREVINA MINIMAL_WINDOW\n";
        std::exit(2);
    }
    options.brevina = programs[0];
    options.minimalWindow = programs[1];
    return options;
}

double median(std::vector<double> values)
{
    // Sorts the by-value copy, leaving the caller's order alone. For 4, 1, 3, 2 the middle index
    // is 2 and the result (2 + 3) / 2 = 2.5.
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace brevina::bench
