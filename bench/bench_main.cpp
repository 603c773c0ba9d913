// brevina-bench: the conversion benchmarks and brevina-convert's throughput,
// printed as one table (see result_table.h).
//
//   brevina-bench --converter PATH --work-dir DIR [Google Benchmark flags]
//
// The price lists for brevina-convert are generated into DIR.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "conversion_benchmarks.h"
#include "converter_throughput.h"
#include "median_collector.h"
#include "result_table.h"

namespace {

using namespace brevina::bench;

constexpr int benchmarkRepetitions = 5;
constexpr int converterRepetitions = 3;
constexpr std::size_t oneMillionLines = 1'000'000;
constexpr std::size_t twoMillionLines = 2'000'000;

// The targets.
constexpr double minimumSpeedupOverCLibrary = 5.0;
constexpr double maximumChainCostOverBareConversion = 2.0;
constexpr double minimumLinesPerSecond = 1e6;
// Twice the input may cost this much more memory and still count as the
// same: the kernel's accounting moves by a few pages from run to run.
constexpr double maximumMemoryGrowth = 1.05;

struct Paths {
    std::filesystem::path converter;
    std::filesystem::path workDirectory;
};

// Takes --converter and --work-dir out of the arguments; Google Benchmark
// has already taken its own.
Paths readPaths(int argc, char** argv)
{
    Paths paths;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        if (name == "--converter")
            paths.converter = argv[i + 1];
        else if (name == "--work-dir")
            paths.workDirectory = argv[i + 1];
    }
    if (paths.converter.empty() || paths.workDirectory.empty()) {
        std::cerr << "usage: brevina-bench --converter PATH --work-dir DIR [benchmark flags]\n";
        std::exit(2);
    }
    return paths;
}

TableRow speedRow(const MedianCollector& medians, std::string measurement, std::string_view core,
                  std::string_view clib)
{
    const double coreNs = medians.nanoseconds(std::string(core));
    const double clibNs = medians.nanoseconds(std::string(clib));
    const double speedup = clibNs / coreNs;
    return {std::move(measurement), formatNanoseconds(coreNs), "C library " + formatNanoseconds(clibNs),
            formatRatio(speedup), "C library / Brevina >= 5x", speedup >= minimumSpeedupOverCLibrary};
}

TableRow keystrokeRow(const MedianCollector& medians)
{
    const double chainNs = medians.nanoseconds(std::string(keystrokeChain));
    const double bareNs = medians.nanoseconds(std::string(coreCrownsToEuros));
    const double cost = chainNs / bareNs;
    return {"one typed digit, crown field's handler chain", formatNanoseconds(chainNs),
            "bare Parse+ToEuro+Display " + formatNanoseconds(bareNs), formatRatio(cost),
            "chain / bare <= 2x", cost <= maximumChainCostOverBareConversion};
}

std::string converterFigures(const ConverterRun& run)
{
    return formatLinesPerSecond(run.linesPerSecond()) + ", peak " + formatKiB(run.peakResidentKiB);
}

ConverterRun converterRun(const Paths& paths, std::size_t lines)
{
    const std::filesystem::path list = paths.workDirectory / ("prices-" + std::to_string(lines) + ".txt");
    std::cerr << "brevina-convert on " << lines << " generated lines...\n";
    writePriceList(list, lines);
    return measureConverter(paths.converter, list, lines, converterRepetitions);
}

std::vector<TableRow> converterRows(const Paths& paths)
{
    const ConverterRun one = converterRun(paths, oneMillionLines);
    const ConverterRun two = converterRun(paths, twoMillionLines);
    const double growth = static_cast<double>(two.peakResidentKiB) / static_cast<double>(one.peakResidentKiB);
    return {
        {"brevina-convert, 1 000 000 lines", converterFigures(one), "-", "-", ">= 1 M lines/s",
         one.succeeded && one.linesPerSecond() >= minimumLinesPerSecond},
        {"brevina-convert, 2 000 000 lines", converterFigures(two),
         "1 000 000 lines: peak " + formatKiB(one.peakResidentKiB), formatRatio(growth),
         ">= 1 M lines/s, memory <= 1.05x",
         two.succeeded && two.linesPerSecond() >= minimumLinesPerSecond && growth <= maximumMemoryGrowth},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const Paths paths = readPaths(argc, argv);
    if (!keystrokeChainGivesBareConversion()) {
        std::cerr << "brevina-bench: the handler chain does not give the bare conversion's text\n";
        return 1;
    }

    registerConversionBenchmarks(benchmarkRepetitions);
    MedianCollector medians;
    std::cerr << "conversion benchmarks (median of " << benchmarkRepetitions << " repetitions)...\n";
    benchmark::RunSpecifiedBenchmarks(&medians);
    benchmark::Shutdown();

    std::vector<TableRow> rows;
    try {
        rows = {
            speedRow(medians, "Sk -> EUR, one typed amount", coreCrownsToEuros, clibCrownsToEuros),
            speedRow(medians, "EUR -> Sk, one typed amount", coreEurosToCrowns, clibEurosToCrowns),
            keystrokeRow(medians),
        };
    } catch (const std::runtime_error& missing) {
        // A --benchmark_filter left out half of a pair: no ratio to show.
        std::cerr << "brevina-bench: " << missing.what() << "; the table needs all five\n";
        return 1;
    }
    for (TableRow& row : converterRows(paths))
        rows.push_back(std::move(row));

    std::cout << "Machine: " << machineDescription() << "\n\n";
    printTable(std::cout, rows);
    return 0;
}
