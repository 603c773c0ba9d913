// SPDX-License-Identifier: MIT
// brevina-convert in the page's price-list worker: the converter's own
// program (runConverter), with its standard input the chosen file and its
// standard output and error handed to the worker, and its problem records
// handed to the worker as data, which the page words itself.
#include <array>
#include <cerrno>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converter_imports.h"
#include "session/converter_program.h"
#include "streams/byte_streams.h"

namespace {

using brevina::cli::ByteSink;
using brevina::cli::ByteSource;
using brevina::cli::Problem;
using brevina::cli::ProblemKind;
using brevina::cli::ReadResult;
using brevina::cli::RunSummary;
using brevina::cli::UsageProblem;
using brevina::cli::UsageReason;

// The names the worker knows the kinds and reasons by, in the order of
// their enums.
constexpr std::array<std::string_view, brevina::cli::problemKindCount> kindNames{
    "notAnAmount", "ambiguous", "beyondRange", "missingField", "notUtf8"};
static_assert(static_cast<std::size_t>(ProblemKind::NotUtf8) + 1 == kindNames.size());
constexpr std::array<std::string_view, 7> reasonNames{
    "unknownOption", "badValue", "needsValue", "takesNoValue", "needsColumn", "noAmountsWanted", "beyondFirstRecord"};
static_assert(static_cast<std::size_t>(UsageReason::BeyondFirstRecord) + 1 == reasonNames.size());

std::string_view kindName(ProblemKind kind) { return kindNames[static_cast<std::size_t>(kind)]; }

class ChosenFile final : public ByteSource {
public:
    ReadResult read(char* buffer, std::size_t size) override
    {
        const int got = brevina_file_read(buffer, size);
        if (got < 0) {
            return {0, EIO};
        }
        return {static_cast<std::size_t>(got), 0};
    }
};

class WorkerStream final : public ByteSink {
public:
    explicit WorkerStream(int stream) : stream_(stream) { }

    int write(std::string_view bytes) override { return brevina_file_write(stream_, bytes.data(), bytes.size()); }

private:
    int stream_;
};

// Hands the worker the first `kept` problems and the summary. The problems
// beyond them cost no call: a list of a million faulty rows is converted
// as fast as one of a hundred, and the summary counts them all.
class WorkerListener final : public brevina::cli::ProblemListener {
public:
    explicit WorkerListener(std::size_t kept) : left_(kept) { }

    void problem(const Problem& problem) override
    {
        if (left_ == 0)
            return;
        --left_;
        const std::string_view kind = kindName(problem.kind);
        brevina_problem(kind.data(), kind.size(), problem.record, problem.firstLine, problem.field,
                        problem.title.data(), problem.title.size(), problem.text.data(), problem.text.size(),
                        problem.remedy.option.data(), problem.remedy.option.size(), problem.remedy.value.data(),
                        problem.remedy.value.size());
    }

    void summary(const RunSummary& summary) override
    {
        brevina_summary(summary.read, summary.converted, summary.empty);
        for (std::size_t kind = 0; kind < kindNames.size(); ++kind)
            brevina_not_converted(kindNames[kind].data(), kindNames[kind].size(), summary.notConverted[kind]);
        if (summary.totals)
            reportTotals(*summary.totals);
        if (summary.rule)
            brevina_rule(summary.rule->direction == brevina::ConversionDirection::EurosToCrowns ? 1 : 0,
                         brevina::decimalsOf(summary.rule->precision));
    }

    void usageProblem(const UsageProblem& problem) override
    {
        const std::string_view reason = reasonNames[static_cast<std::size_t>(problem.reason)];
        brevina_usage_problem(problem.option.data(), problem.option.size(), reason.data(), reason.size(),
                              problem.fields);
    }

private:
    static void reportTotals(const brevina::cli::RunTotals& totals)
    {
        const auto at = [](const std::optional<std::string>& text) { return text ? text->data() : nullptr; };
        const auto size = [](const std::optional<std::string>& text) { return text ? text->size() : 0; };
        brevina_totals(totals.amounts, totals.sourceSum.data(), totals.sourceSum.size(), at(totals.convertedOnce),
                       size(totals.convertedOnce), totals.convertedSum.data(), totals.convertedSum.size(),
                       at(totals.difference), size(totals.difference));
    }

    std::size_t left_;
};

// The arguments, each ended by a NUL, as the page joins them.
std::vector<const char*> splitArguments(const std::string& joined)
{
    std::vector<const char*> arguments;
    for (std::size_t start = 0; start < joined.size(); start = joined.find('\0', start) + 1) {
        arguments.push_back(joined.data() + start);
    }
    return arguments;
}

}  // namespace

extern "C" {

// Runs brevina-convert with the arguments in `joined` (each ended by a NUL,
// without the program name), handing the worker the first `problemsKept`
// problems and the summary; returns its exit status.
int brevina_convert(const char* joined, std::size_t size, std::size_t problemsKept)
{
    const std::string arguments(joined, size);
    const std::vector<const char*> argumentVector = splitArguments(arguments);
    ChosenFile in;
    WorkerStream out(1);
    WorkerStream err(2);
    WorkerListener listener(problemsKept);
    return brevina::cli::runConverter(std::span<const char* const>(argumentVector), in, out, err, listener);
}
}
