// Each benchmark converts one amount per iteration, cycling through the
// fixed set of typed amounts, so a time per iteration is a time per amount.
#include "conversion_benchmarks.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "conversion.h"
#include "memory_window.h"
#include "parse.h"
#include "typed_amounts.h"

namespace brevina::bench {

namespace {

// The C library's nearest long double to 30.126 is the core's rate, bit for bit.
constexpr long double clibRate = 30.126L;
// Large enough for any amount of the set at 2 decimals.
constexpr std::size_t clibBufferSize = 64;
// The separator the C locale gives; the display turns it into ",".
constexpr std::string_view pointSeparator = ".";

std::size_t nextIndex(std::size_t& index, std::size_t count)
{
    const std::size_t current = index;
    index = (index + 1) % count;
    return current;
}

void coreCrownsToEurosBenchmark(benchmark::State& state)
{
    const auto& amounts = typedAmountsInPointForm();
    const Extended rate = fixedRate();
    std::size_t index = 0;
    for (auto _ : state) {
        const ParseResult parsed = parseAmount(amounts[nextIndex(index, amounts.size())]);
        std::string text = displayAmount(toEuro(parsed.value, rate), Precision::Two, pointSeparator, euroSuffix);
        benchmark::DoNotOptimize(text);
    }
}

void coreEurosToCrownsBenchmark(benchmark::State& state)
{
    const auto& amounts = typedAmountsInPointForm();
    const Extended rate = fixedRate();
    std::size_t index = 0;
    for (auto _ : state) {
        const ParseResult parsed = parseAmount(amounts[nextIndex(index, amounts.size())]);
        std::string text =
            displayAmount(*toCrowns(parsed.value, rate), Precision::Two, pointSeparator, crownSuffix);
        benchmark::DoNotOptimize(text);
    }
}

void clibCrownsToEurosBenchmark(benchmark::State& state)
{
    const auto& amounts = typedAmountsInPointForm();
    std::size_t index = 0;
    char text[clibBufferSize];
    for (auto _ : state) {
        const long double crowns = std::strtold(amounts[nextIndex(index, amounts.size())].c_str(), nullptr);
        std::snprintf(text, sizeof text, "%.2Lf", crowns / clibRate);
        benchmark::DoNotOptimize(text);
    }
}

void clibEurosToCrownsBenchmark(benchmark::State& state)
{
    const auto& amounts = typedAmountsInPointForm();
    std::size_t index = 0;
    char text[clibBufferSize];
    for (auto _ : state) {
        const long double euros = std::strtold(amounts[nextIndex(index, amounts.size())].c_str(), nullptr);
        std::snprintf(text, sizeof text, "%.2Lf", euros * clibRate);
        benchmark::DoNotOptimize(text);
    }
}

// The amount without its last digit is put in place as a form puts a text
// (no handler runs), then the last digit is typed at the end: edtSKChange
// cleans, parses, converts and writes the euro field, whose own handler runs
// nested and returns without converting back. Consecutive amounts give
// different euro texts, so the nested run happens every time.
class LastDigitTyping {
public:
    LastDigitTyping() : amounts_(typedAmounts())
    {
        for (const std::string& amount : amounts_)
            untypedParts_.push_back(amount.substr(0, amount.size() - 1));
    }

    std::size_t size() const { return amounts_.size(); }

    void typeLastDigit(MemoryWindow& window, std::size_t index) const
    {
        window.edtSK.load(untypedParts_[index]);
        window.edtSK.placeCaret(untypedParts_[index].size());
        window.edtSK.type(static_cast<char32_t>(amounts_[index].back()));
    }

private:
    const std::vector<std::string>& amounts_;
    std::vector<std::string> untypedParts_;
};

void keystrokeChainBenchmark(benchmark::State& state)
{
    const LastDigitTyping typing;
    MemoryWindow window;
    std::size_t index = 0;
    for (auto _ : state) {
        typing.typeLastDigit(window, nextIndex(index, typing.size()));
        benchmark::DoNotOptimize(window.edtEURO.textRef());
    }
}

std::string bareConversion(const std::string& pointForm)
{
    return displayAmount(toEuro(parseAmount(pointForm).value, fixedRate()), Precision::Two, pointSeparator,
                         euroSuffix);
}

}  // namespace

void registerConversionBenchmarks(int repetitions)
{
    const std::pair<std::string_view, void (*)(benchmark::State&)> benchmarks[] = {
        {coreCrownsToEuros, coreCrownsToEurosBenchmark}, {clibCrownsToEuros, clibCrownsToEurosBenchmark},
        {coreEurosToCrowns, coreEurosToCrownsBenchmark}, {clibEurosToCrowns, clibEurosToCrownsBenchmark},
        {keystrokeChain, keystrokeChainBenchmark},
    };
    for (const auto& [name, function] : benchmarks) {
        benchmark::RegisterBenchmark(std::string(name).c_str(), function)
            ->Unit(benchmark::kNanosecond)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true);
    }
}

bool keystrokeChainGivesBareConversion()
{
    const LastDigitTyping typing;
    const auto& pointForms = typedAmountsInPointForm();
    MemoryWindow window;
    for (std::size_t i = 0; i < typing.size(); ++i) {
        typing.typeLastDigit(window, i);
        if (window.edtEURO.textRef() != bareConversion(pointForms[i]))
            return false;
    }
    return true;
}

}  // namespace brevina::bench
