#include "converter_throughput.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "typed_amounts.h"

extern char** environ;

namespace brevina::bench {

namespace {

// One run of the converter as a child process. Its peak memory comes from the
// kernel's accounting of the child (getrusage through wait4), so the
// benchmark's own memory does not count.
ConverterRun runOnce(const std::filesystem::path& converter, const std::filesystem::path& input,
                     std::size_t lines)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string program = converter.string();
    char* arguments[] = {program.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawnError = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0)
        throw std::runtime_error("cannot start " + program);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();

    ConverterRun run;
    run.lines = lines;
    run.seconds = std::chrono::duration<double>(end - start).count();
    run.peakResidentKiB = usage.ru_maxrss;  // Linux reports it in KiB
    run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

}  // namespace

void writePriceList(const std::filesystem::path& file, std::size_t lines)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    TypedAmountGenerator generator;
    for (std::size_t i = 0; i < lines; ++i)
        out << generator.next() << '\n';
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

ConverterRun measureConverter(const std::filesystem::path& converter, const std::filesystem::path& input,
                              std::size_t lines, int repetitions)
{
    std::vector<ConverterRun> runs;
    for (int i = 0; i < repetitions; ++i)
        runs.push_back(runOnce(converter, input, lines));
    std::sort(runs.begin(), runs.end(),
              [](const ConverterRun& a, const ConverterRun& b) { return a.seconds < b.seconds; });
    ConverterRun median = runs[runs.size() / 2];
    for (const ConverterRun& run : runs) {
        median.peakResidentKiB = std::max(median.peakResidentKiB, run.peakResidentKiB);
        median.succeeded = median.succeeded && run.succeeded;
    }
    return median;
}

}  // namespace brevina::bench
