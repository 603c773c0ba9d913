// SPDX-License-Identifier: MIT
// brevina-paste-bench: large pastes into Brevina's amount fields under an X
// server (make bench-paste runs it under Xvfb), beside the same paste into
// the core's in-memory fields and into a bare QLineEdit.
//
//   brevina-paste-bench [--runs N] BREVINA MINIMAL_WINDOW
//
// Each paste goes into a freshly started program: the field is entered (Tab
// for the euro field), its text selected with Ctrl+A and replaced with
// Ctrl+V. Measured are the time until the window answers, the peak resident
// memory, and the processor time over the idle seconds that follow, with the
// text still in the focused field. The pasted text is all zeros, an amount
// that converts (to 0) however long it is. The bare QLineEdit is the minimal
// window's, once with Brevina's length limit (it then holds the same text)
// and once without (it holds the whole paste; measured in one run only, as
// it takes seconds).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "child_process.h"
#include "memory_window.h"
#include "paste_probe.h"
#include "result_table.h"
#include "window_bench_options.h"
#include "window_start.h"

namespace {

using namespace brevina::bench;
using Clock = std::chrono::steady_clock;

constexpr int defaultRuns = 3;
constexpr std::size_t megabyte = 1024 * 1024;
// The longest text an amount field holds, in characters (AmountLineEdit).
constexpr int fieldLimit = 16384;
constexpr xcb_keysym_t tabKey = 0xFF09;
// Long enough for a Qt window to draw its first frames under Xvfb, and for
// the paste's repaint to be over before the idle time is counted.
constexpr auto settleTime = std::chrono::milliseconds(500);
constexpr auto idleTime = std::chrono::seconds(10);
constexpr double maximumAnswerRatio = 3.0;
constexpr double maximumPeakMiB = 200.0;
constexpr double maximumIdlePercent = 1.0;

struct PasteCase {
    std::string name;
    bool euros = false;
    std::size_t bytes = 0;
    bool answerHasTarget = false;  // the time to answer is held to its target
};

struct WindowFigures {
    double answerMs = 0;
    double peakKiB = 0;
    double idlePercent = 0;
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double inMemoryPasteMs(const PasteCase& paste, const std::string& text)
{
    brevina::MemoryWindow window;
    if (paste.euros)
        window.pressTab();
    brevina::MemoryField& field = window.focusedField();
    field.selectAll();
    const Clock::time_point start = Clock::now();
    field.paste(text);
    return millisecondsSince(start);
}

WindowFigures pasteIntoWindow(WindowStartWatcher& watcher, PasteProbe& probe, const std::string& program,
                              const std::vector<std::string>& arguments, const PasteCase& paste,
                              const std::string& text)
{
    const LaunchedWindow launched = watcher.launch(program, arguments);
    probe.focus(launched.window);
    std::this_thread::sleep_for(settleTime);
    if (paste.euros)
        probe.pressKey(launched.window, tabKey);
    probe.pressKey(launched.window, 'a', true);
    std::this_thread::sleep_for(settleTime);
    probe.waitForAnswer(launched.window);
    probe.offer(text);

    WindowFigures figures;
    figures.answerMs = probe.pasteAndWait(launched.window);
    std::this_thread::sleep_for(settleTime);
    const double busyBefore = processorSeconds(launched.pid);
    std::this_thread::sleep_for(idleTime);
    const double busy = processorSeconds(launched.pid) - busyBefore;
    figures.idlePercent = 100.0 * busy / std::chrono::duration<double>(idleTime).count();
    figures.peakKiB = static_cast<double>(statusKiB(launched.pid, "VmHWM"));
    endProcess(launched.pid);
    return figures;
}

WindowFigures mediansOf(const std::vector<WindowFigures>& runs)
{
    std::vector<double> answers, peaks, idle;
    for (const WindowFigures& run : runs) {
        answers.push_back(run.answerMs);
        peaks.push_back(run.peakKiB);
        idle.push_back(run.idlePercent);
    }
    return {median(answers), median(peaks), median(idle)};
}

std::string formatPercent(double percent)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %%", percent);
    return text;
}

std::string formatTime(double milliseconds)
{
    if (milliseconds < 1000)
        return formatMilliseconds(milliseconds);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", milliseconds / 1000);
    return text;
}

struct CaseResult {
    double inMemoryMs = 0;
    WindowFigures brevina;
    WindowFigures bareSameText;
    WindowFigures bareWholeText;
};

std::vector<TableRow> rowsOf(const PasteCase& paste, const CaseResult& result)
{
    const long peakKiB = static_cast<long>(result.brevina.peakKiB);
    return {
        {paste.name + ": time to answer", formatTime(result.brevina.answerMs),
         "in-memory fields " + formatTime(result.inMemoryMs) + "; bare QLineEdit " +
             formatTime(result.bareSameText.answerMs) + ", whole text " + formatTime(result.bareWholeText.answerMs),
         formatRatio(result.brevina.answerMs / result.inMemoryMs),
         paste.answerHasTarget ? "<= 3x in-memory fields" : noTarget,
         result.brevina.answerMs <= maximumAnswerRatio * result.inMemoryMs},
        {paste.name + ": peak resident memory", formatKiB(peakKiB),
         "bare QLineEdit " + formatKiB(static_cast<long>(result.bareSameText.peakKiB)) + ", whole text " +
             formatKiB(static_cast<long>(result.bareWholeText.peakKiB)),
         formatRatio(result.brevina.peakKiB / result.bareSameText.peakKiB), "< 200 MiB",
         static_cast<double>(peakKiB) / 1024.0 < maximumPeakMiB},
        {paste.name + ": processor use over 10 idle s", formatPercent(result.brevina.idlePercent),
         "bare QLineEdit " + formatPercent(result.bareSameText.idlePercent) + ", whole text " +
             formatPercent(result.bareWholeText.idlePercent),
         noTarget, "< 1 % of a core", result.brevina.idlePercent < maximumIdlePercent},
    };
}

CaseResult measureCase(const WindowBenchOptions& options, WindowStartWatcher& watcher, PasteProbe& probe,
                       const PasteCase& paste)
{
    const std::string text(paste.bytes, '0');
    const std::vector<std::string> sameLimit{std::to_string(fieldLimit)};
    const std::vector<std::string> noLimit{"unlimited"};
    std::vector<double> inMemory;
    std::vector<WindowFigures> brevina, bare;
    for (int run = 0; run < options.runs; ++run) {
        inMemory.push_back(inMemoryPasteMs(paste, text));
        brevina.push_back(pasteIntoWindow(watcher, probe, options.brevina, {}, paste, text));
        bare.push_back(pasteIntoWindow(watcher, probe, options.minimalWindow, sameLimit, paste, text));
        std::cerr << '.' << std::flush;
    }
    CaseResult result{median(inMemory), mediansOf(brevina), mediansOf(bare), {}};
    result.bareWholeText = pasteIntoWindow(watcher, probe, options.minimalWindow, noLimit, paste, text);
    std::cerr << '.' << std::flush;
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    const WindowBenchOptions options = readWindowBenchOptions(argc, argv, "brevina-paste-bench", defaultRuns);
    WindowStartWatcher watcher;
    PasteProbe probe;
    const std::vector<PasteCase> cases = {
        {"1 MB pasted into crowns", false, megabyte, false},
        {"10 MB pasted into crowns", false, 10 * megabyte, true},
        {"1 MB pasted into euros", true, megabyte, false},
        {"10 MB pasted into euros", true, 10 * megabyte, true},
    };
    std::vector<TableRow> rows;
    std::cerr << options.runs << " runs of each paste";
    for (const PasteCase& paste : cases) {
        const std::vector<TableRow> caseRows = rowsOf(paste, measureCase(options, watcher, probe, paste));
        rows.insert(rows.end(), caseRows.begin(), caseRows.end());
    }
    std::cerr << '\n';
    std::cout << "Machine: " << machineDescription() << ", Xvfb\n\n";
    printTable(std::cout, rows);
    return 0;
}
