// SPDX-License-Identifier: MIT
#include "converter_throughput.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "typed_amounts.h"

// Generates input files of several shapes and times commands that read them. The writers draw
// their amounts from a newly constructed generator on each call and throw if the file cannot be
// written. measureInTurn starts every job once per round through runOnce, which feeds the file to
// the child's standard input and collects time, memory and exit status. medianRun then reduces
// each job's runs to one result, returned in the order of the jobs. The input files must exist
// before measuring starts.
extern char** environ;

namespace brevina::bench {

namespace {

// The chunk grows by ten digits until it reaches this size, so it ends at 1048580 bytes, slightly
// above 1048576.
constexpr std::size_t longLineChunk = 1 << 20;

// One run of the command as a child process. Its peak memory comes from the
// kernel's accounting of the child (getrusage through wait4), so the
// benchmark's own memory does not count.
ConverterRun runOnce(const Command& command, const std::filesystem::path& input, std::size_t lines,
                     const std::filesystem::path& errorFile)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child performs these opens itself before the program starts, so the benchmark's own
    // standard streams stay untouched.
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const std::string errorPath = errorFile.empty() ? "/dev/null" : errorFile.string();
    posix_spawn_file_actions_addopen(&actions, 2, errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A copy, because the argument array needs writable characters and the command is const.
    std::vector<std::string> words = command;
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // The clock starts before the spawn, so creating the process and loading the program count as
    // part of the run.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // The error comes back as the return value; when it is not 0 there is no child to wait for.
    const int spawnError = posix_spawnp(&child, words[0].c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0)
        throw std::runtime_error("cannot start " + words[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();

    ConverterRun run;
    run.lines = lines;
    run.seconds = std::chrono::duration<double>(end - start).count();
    run.peakResidentKiB = usage.ru_maxrss;  // Linux reports it in KiB
    // A child ended by a signal has no exit code and is recorded as -1.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void writeLines(const std::filesystem::path& file, std::size_t lines,
                const std::function<void(std::ofstream&, std::size_t)>& writeLine)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < lines; ++i)
        writeLine(out, i);
    // A stream that has failed once stays failed, so this one check after the flush covers every
    // line written before it.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void writePriceList(const std::filesystem::path& file, std::size_t lines)
{
    TypedAmountGenerator generator;
    writeLines(file, lines, [&generator](std::ofstream& out, std::size_t) { out << generator.next() << '\n'; });
}

void writeRejectedList(const std::filesystem::path& file, std::size_t lines)
{
    TypedAmountGenerator generator;
    writeLines(file, lines,
               [&generator](std::ofstream& out, std::size_t) { out << "cena " << generator.next() << '\n'; });
}

void writeCsvPriceList(const std::filesystem::path& file, std::size_t lines)
{
    TypedAmountGenerator generator;
    writeLines(file, lines, [&generator](std::ofstream& out, std::size_t i) {
        out << "Tovar " << i << ';' << generator.next() << "\r\n";
    });
}

void writeCrPriceList(const std::filesystem::path& file, std::size_t lines)
{
    TypedAmountGenerator generator;
    writeLines(file, lines, [&generator](std::ofstream& out, std::size_t) { out << generator.next() << '\r'; });
}

void writeWindows1250PriceList(const std::filesystem::path& file, std::size_t lines)
{
    // "Čokoláda" in Windows-1250: Č is 0xC8, á is 0xE1.
    TypedAmountGenerator generator;
    writeLines(file, lines, [&generator](std::ofstream& out, std::size_t i) {
        // The literal is split after \xE1 because a hex escape takes in all hex digits that
        // follow, and both letters of "da" are hex digits.
        out << "\xC8okol\xE1"
            << "da " << i << ';' << generator.next() << " Sk\r\n";
    });
}

void writeLongLine(const std::filesystem::path& file, std::size_t bytes)
{
    std::string chunk;
    while (chunk.size() < longLineChunk)
        chunk += "1234567890";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The last piece is cut to what remains: 2000000 bytes are written as 1048580 and then 951420.
    for (std::size_t written = 0; written < bytes; written += chunk.size())
        out.write(chunk.data(), static_cast<std::streamsize>(std::min(chunk.size(), bytes - written)));
    out << '\n';
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

namespace {

// Needs at least one run. With 3 runs the element at index 1 is taken, with 4 the one at index 2,
// the slower of the middle two.
ConverterRun medianRun(std::vector<ConverterRun> runs)
{
    std::sort(runs.begin(), runs.end(),
              [](const ConverterRun& a, const ConverterRun& b) { return a.seconds < b.seconds; });
    ConverterRun median = runs[runs.size() / 2];
    for (const ConverterRun& run : runs) {
        // Time comes from the median run alone, while the peak is the highest of all runs. Exit
        // statuses 0, 0 and 1 give -1, so a single deviating run shows up in the result.
        median.peakResidentKiB = std::max(median.peakResidentKiB, run.peakResidentKiB);
        if (run.exitStatus != median.exitStatus)
            median.exitStatus = -1;
    }
    return median;
}

}  // namespace

std::vector<ConverterRun> measureInTurn(const std::vector<CommandJob>& jobs, int repetitions)
{
    // One list per job, filled across the rounds. repetitions must be at least 1, since medianRun
    // picks an element from each list.
    std::vector<std::vector<ConverterRun>> runs(jobs.size());
    for (int round = 0; round < repetitions; ++round) {
        for (std::size_t i = 0; i < jobs.size(); ++i)
            runs[i].push_back(runOnce(jobs[i].command, jobs[i].input, jobs[i].lines, jobs[i].errorFile));
    }
    std::vector<ConverterRun> medians;
    for (std::vector<ConverterRun>& jobRuns : runs)
        medians.push_back(medianRun(std::move(jobRuns)));
    return medians;
}

}  // namespace brevina::bench
