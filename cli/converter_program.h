// SPDX-License-Identifier: MIT
// The whole brevina-convert program, on byte streams given by the caller, so
// that main() stays short and the tests can run it in-process, with streams
// of their own that fail where they choose.
#pragma once

#include <span>

#include "byte_streams.h"
#include "problem_records.h"

namespace brevina::cli {

inline constexpr int exitAllConverted = 0;
inline constexpr int exitSomeNotConverted = 1;  // some amount was not an amount or beyond the range
inline constexpr int exitUsageError = 2;
inline constexpr int exitReadOrWriteFailed = 3;  // input or output lost; the message names the error

// Runs the program with `arguments` (without the program name). Amounts come
// from the arguments, or else one per line, or one per record of delimited
// text, from `in`. Returns the exit status.
int runConverter(std::span<const char* const> arguments, ByteSource& in, ByteSink& out, ByteSink& err);
// The same, and each problem and the summary go to `listener` too, as records.
int runConverter(std::span<const char* const> arguments, ByteSource& in, ByteSink& out, ByteSink& err,
                 ProblemListener& listener);

}  // namespace brevina::cli
