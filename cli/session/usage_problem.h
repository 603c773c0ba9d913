// SPDX-License-Identifier: MIT
// Why brevina-convert refused its command line, as data beside the message:
// a front end with a form marks the control of `option` and says why in its
// own words.
#pragma once

#include <cstddef>
#include <string_view>

namespace brevina::cli {

enum class UsageReason {
    UnknownOption,  // `option` is the argument as given
    BadValue,  // the value is not one the option takes
    NeedsValue,  // the option came last, without its value
    TakesNoValue,  // a flag given a value after "="
    NeedsColumn,  // --delimiter or --header without --column
    NoAmountsWanted,  // --column or --input beside amounts given as arguments
    BeyondFirstRecord,  // --column beyond the first record's `fields`
};

struct UsageProblem {
    // The option by its long name ("--input" also for "-i"); valid while the
    // arguments are.
    std::string_view option;
    UsageReason reason = UsageReason::BadValue;
    std::size_t fields = 0;  // BeyondFirstRecord: the fields the first record has
};

}  // namespace brevina::cli
