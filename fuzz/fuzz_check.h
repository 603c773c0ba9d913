// SPDX-License-Identifier: MIT
// How a fuzz target reports a broken property: it prints what broke and the
// texts involved, then aborts, so that libFuzzer keeps the input as a crash
// artifact that reproduces it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace brevina::fuzzing {

[[noreturn]] inline void failCheck(std::string_view property, std::string_view detail)
{
    std::fprintf(stderr, "broken: %.*s\n  %.*s\n", static_cast<int>(property.size()), property.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void check(bool holds, std::string_view property, std::string_view detail = {})
{
    if (!holds) {
        failCheck(property, detail);
    }
}

}  // namespace brevina::fuzzing
