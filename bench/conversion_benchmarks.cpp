// SPDX-License-Identifier: MIT
// Each benchmark converts one amount per iteration, cycling through the
// fixed set of typed amounts, so a time per iteration is a time per amount.
#include "conversion_benchmarks.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "amount_text/conversion.h"
#include "memory_window.h"
#include "typed_amounts.h"

namespace brevina::bench {

namespace {

// The C library's nearest long double to 30.126 is the core's rate, bit for bit.
constexpr long double clibRate = 30.126L;
// Large enough for any amount of the set at 2 decimals.
constexpr std::size_t clibBufferSize = 64;
// The decimal mark of the C locale, which a field is given as the locale's
// and writes as ",".
constexpr std::string_view localeSeparator = ".";

std::size_t nextIndex(std::size_t& index, std::size_t count)
{
    const std::size_t current = index;
    index = (index + 1) % count;
    return current;
}

// The conversions measured, each of one amount text in point form to the
// text shown: the core's conversion as a field's change handler calls it
// (convertAmountText, with the locale's separator), and the C library's
// strtold, one operation by the rate and snprintf.
template <ConversionDirection direction>
ConvertedAmount coreConversion(const std::string& pointForm)
{
    return convertAmountText(pointForm, direction, Precision::Two, localeSeparator, resultSuffix(direction));
}

struct ClibText {
    char text[clibBufferSize];
};

ClibText clibToEuros(const std::string& pointForm)
{
    ClibText result;
    std::snprintf(result.text, sizeof result.text, "%.2Lf", std::strtold(pointForm.c_str(), nullptr) / clibRate);
    return result;
}

ClibText clibToCrowns(const std::string& pointForm)
{
    ClibText result;
    std::snprintf(result.text, sizeof result.text, "%.2Lf", std::strtold(pointForm.c_str(), nullptr) * clibRate);
    return result;
}

// One body for every conversion: the conversion is a template argument, so
// it is called directly, as it would be written in place.
template <auto convert>
void conversionBenchmark(benchmark::State& state)
{
    const auto& amounts = typedAmountsInPointForm();
    std::size_t index = 0;
    for (auto _ : state) {
        auto text = convert(amounts[nextIndex(index, amounts.size())]);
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

}  // namespace

void registerConversionBenchmarks(int repetitions)
{
    const std::pair<std::string_view, void (*)(benchmark::State&)> benchmarks[] = {
        {coreCrownsToEuros, conversionBenchmark<coreConversion<ConversionDirection::CrownsToEuros>>},
        {clibCrownsToEuros, conversionBenchmark<clibToEuros>},
        {coreEurosToCrowns, conversionBenchmark<coreConversion<ConversionDirection::EurosToCrowns>>},
        {clibEurosToCrowns, conversionBenchmark<clibToCrowns>},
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
        if (window.edtEURO.textRef() != coreConversion<ConversionDirection::CrownsToEuros>(pointForms[i]).text)
            return false;
    }
    return true;
}

}  // namespace brevina::bench
