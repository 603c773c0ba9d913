// SPDX-License-Identifier: MIT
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
constexpr int converterRepetitions = 5;
constexpr std::size_t oneMillionLines = 1'000'000;
constexpr std::size_t twoMillionLines = 2'000'000;

// The targets.
constexpr double minimumSpeedupOverCLibrary = 5.0;
constexpr double maximumChainCostOverBareConversion = 2.0;
constexpr double minimumLinesPerSecond = 1e6;
// Twice the input may cost this much more memory and still count as the
// same: the kernel's accounting moves by a few pages from run to run.
constexpr double maximumMemoryGrowth = 1.05;
// Against what a user would otherwise reach for, Debian's default awk, on
// the same list; and the slower kinds of input against plain prices, all
// from the same run, since this machine's speed drifts.
constexpr double minimumSpeedupOverAwk = 3.0;
constexpr double minimumRejectedShare = 0.2;
constexpr double minimumCsvShare = 0.5;
constexpr double minimumWindows1250Share = 1.0 / 3.0;
constexpr double minimumCrShare = 0.5;
// A line far beyond any amount: it is held once, in a buffer that grew by doubling.
constexpr std::size_t longLineBytes = 200'000'000;
constexpr double maximumLongLineMemory = 2.2;

const Command awkCommand{"mawk", "{gsub(\",\", \".\"); printf \"%.2f \u20AC\\n\", $1 / 30.126}"};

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

TableRow speedRow(const MedianCollector& medians, std::string measurement, std::string_view core, std::string_view clib)
{
    const double coreNs = medians.nanoseconds(std::string(core));
    const double clibNs = medians.nanoseconds(std::string(clib));
    const double speedup = clibNs / coreNs;
    return {std::move(measurement), formatNanoseconds(coreNs),   "C library " + formatNanoseconds(clibNs),
            formatRatio(speedup),   "C library / Brevina >= 5x", speedup >= minimumSpeedupOverCLibrary};
}

TableRow keystrokeRow(const MedianCollector& medians)
{
    const double chainNs = medians.nanoseconds(std::string(keystrokeChain));
    const double bareNs = medians.nanoseconds(std::string(coreCrownsToEuros));
    const double cost = chainNs / bareNs;
    return {"one typed digit, crown field's handler chain",
            formatNanoseconds(chainNs),
            "bare conversion " + formatNanoseconds(bareNs),
            formatRatio(cost),
            "chain / bare <= 2x",
            cost <= maximumChainCostOverBareConversion};
}

std::string converterFigures(const ConverterRun& run)
{
    return formatLinesPerSecond(run.linesPerSecond()) + ", peak " + formatKiB(run.peakResidentKiB);
}

std::filesystem::path listFile(const Paths& paths, const std::string& kind, std::size_t lines)
{
    return paths.workDirectory / (kind + "-" + std::to_string(lines) + ".txt");
}

// The lists, each written once and measured with the same repetitions.
struct ConverterRuns {
    ConverterRun one;  // 1 M prices
    ConverterRun two;  // 2 M prices
    ConverterRun awk;  // mawk on the 1 M prices
    ConverterRun rejected;  // 1 M lines that are no amounts, messages to a file
    ConverterRun csv;  // 1 M records of delimited text
    ConverterRun windows1250;  // 1 M records of delimited text in Windows-1250
    ConverterRun cr;  // 1 M prices with lone CRs as line ends
    ConverterRun longLine;  // one line of longLineBytes
};

ConverterRuns measureConverterRuns(const Paths& paths)
{
    const std::string converter = paths.converter.string();
    std::cerr << "brevina-convert and mawk on generated price lists (median of " << converterRepetitions
              << " rounds)...\n";
    const std::filesystem::path prices = listFile(paths, "prices", oneMillionLines);
    writePriceList(prices, oneMillionLines);
    const std::filesystem::path morePrices = listFile(paths, "prices", twoMillionLines);
    writePriceList(morePrices, twoMillionLines);
    const std::filesystem::path rejected = listFile(paths, "rejected", oneMillionLines);
    writeRejectedList(rejected, oneMillionLines);
    const std::filesystem::path csv = listFile(paths, "prices-csv", oneMillionLines);
    writeCsvPriceList(csv, oneMillionLines);
    const std::filesystem::path windows1250 = listFile(paths, "prices-windows-1250", oneMillionLines);
    writeWindows1250PriceList(windows1250, oneMillionLines);
    const std::filesystem::path cr = listFile(paths, "prices-cr", oneMillionLines);
    writeCrPriceList(cr, oneMillionLines);
    const std::filesystem::path longLine = paths.workDirectory / "long-line.txt";
    writeLongLine(longLine, longLineBytes);

    const std::vector<ConverterRun> runs = measureInTurn(
        {
            {{converter}, prices, oneMillionLines, {}},
            {{converter}, morePrices, twoMillionLines, {}},
            {awkCommand, prices, oneMillionLines, {}},
            {{converter}, rejected, oneMillionLines, paths.workDirectory / "rejected-messages.txt"},
            {{converter, "--column", "2"}, csv, oneMillionLines, {}},
            {{converter, "--column", "2", "--encoding", "windows-1250"}, windows1250, oneMillionLines, {}},
            {{converter}, cr, oneMillionLines, {}},
            {{converter}, longLine, 1, {}},
        },
        converterRepetitions);
    std::filesystem::remove(longLine);
    return {runs[0], runs[1], runs[2], runs[3], runs[4], runs[5], runs[6], runs[7]};
}

std::string linesPerSecondOf(std::string_view what, const ConverterRun& run)
{
    return std::string(what) + formatLinesPerSecond(run.linesPerSecond());
}

std::vector<TableRow> converterRows(const Paths& paths)
{
    const ConverterRuns runs = measureConverterRuns(paths);
    const ConverterRun& one = runs.one;
    const ConverterRun& two = runs.two;
    const double growth = static_cast<double>(two.peakResidentKiB) / static_cast<double>(one.peakResidentKiB);
    const double overAwk = runs.awk.seconds / one.seconds;
    const double rejectedShare = runs.rejected.linesPerSecond() / one.linesPerSecond();
    const double csvShare = runs.csv.linesPerSecond() / one.linesPerSecond();
    const double windows1250Share = runs.windows1250.linesPerSecond() / one.linesPerSecond();
    const double crShare = runs.cr.linesPerSecond() / one.linesPerSecond();
    const double lineKiB = static_cast<double>(longLineBytes) / 1024.0;
    const double longLineMemory = static_cast<double>(runs.longLine.peakResidentKiB) / lineKiB;
    return {
        {"brevina-convert, 1 000 000 lines", converterFigures(one), "-", "-", ">= 1 M lines/s",
         one.exitStatus == 0 && one.linesPerSecond() >= minimumLinesPerSecond},
        {"brevina-convert, 2 000 000 lines", converterFigures(two),
         "1 000 000 lines: peak " + formatKiB(one.peakResidentKiB), formatRatio(growth),
         ">= 1 M lines/s, memory <= 1.05x",
         two.exitStatus == 0 && two.linesPerSecond() >= minimumLinesPerSecond && growth <= maximumMemoryGrowth},
        {"plain price list, 1 000 000 lines", linesPerSecondOf("", one), linesPerSecondOf("mawk ", runs.awk),
         formatRatio(overAwk), "mawk time / Brevina >= 3x",
         one.exitStatus == 0 && runs.awk.exitStatus == 0 && overAwk >= minimumSpeedupOverAwk},
        {"1 000 000 rejected lines, messages to a file", linesPerSecondOf("", runs.rejected),
         linesPerSecondOf("plain ", one), formatRatio(rejectedShare), "rejected / plain >= 0.20x",
         runs.rejected.exitStatus == 1 && rejectedShare >= minimumRejectedShare},
        {"CSV, --column 2, 1 000 000 records", linesPerSecondOf("", runs.csv), linesPerSecondOf("plain ", one),
         formatRatio(csvShare), "CSV / plain >= 0.50x", runs.csv.exitStatus == 0 && csvShare >= minimumCsvShare},
        {"Windows-1250 CSV, --encoding, 1 000 000 records", linesPerSecondOf("", runs.windows1250),
         linesPerSecondOf("plain ", one), formatRatio(windows1250Share), "Windows-1250 / plain >= 0.33x",
         runs.windows1250.exitStatus == 0 && windows1250Share >= minimumWindows1250Share},
        {"CR line ends, 1 000 000 lines", linesPerSecondOf("", runs.cr), linesPerSecondOf("plain ", one),
         formatRatio(crShare), "CR / plain >= 0.50x", runs.cr.exitStatus == 0 && crShare >= minimumCrShare},
        {"one line of 200 000 000 digits", "peak " + formatKiB(runs.longLine.peakResidentKiB),
         "line " + formatKiB(static_cast<long>(lineKiB)), formatRatio(longLineMemory), "peak / line < 2.2x",
         runs.longLine.exitStatus == 1 && longLineMemory < maximumLongLineMemory},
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
