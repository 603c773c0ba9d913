// SPDX-License-Identifier: MIT
// The names under which the conversion benchmarks report, for the table.
#pragma once

#include <string_view>

namespace brevina::bench {

// One typed amount converted at 2 decimals as a field's change handler does
// it (convertAmountText: parse, ToEuro or ToCrowns, display).
inline constexpr std::string_view coreCrownsToEuros = "core_crowns_to_euros";
inline constexpr std::string_view coreEurosToCrowns = "core_euros_to_crowns";
// The same with the C library: strtold, one division (or multiplication) by
// the rate, snprintf with "%.2Lf".
inline constexpr std::string_view clibCrownsToEuros = "clib_crowns_to_euros";
inline constexpr std::string_view clibEurosToCrowns = "clib_euros_to_crowns";
// One digit typed into the crown field of the in-memory window, through the
// whole handler chain to the euro field's new text.
inline constexpr std::string_view keystrokeChain = "keystroke_handler_chain";

// Registers the benchmarks above with Google Benchmark, each repeated and
// reported by its median.
void registerConversionBenchmarks(int repetitions);

// Whether typing the last digit of every amount of the set leaves in the euro
// field exactly the text of the bare conversion, so that the keystroke
// benchmark measures the work it claims to.
bool keystrokeChainGivesBareConversion();

}  // namespace brevina::bench
