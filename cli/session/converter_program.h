// SPDX-License-Identifier: MIT
// session/: one run of brevina-convert: its command line, the session that
// reads records, converts and reports, the messages and exit statuses.
//
// The whole brevina-convert program, on byte streams given by the caller, so
// that main() stays short and the tests can run it in-process, with streams
// of their own that fail where they choose.
#pragma once

#include <span>

#include "session/exit_status.h"
#include "session/problem_records.h"
#include "streams/byte_streams.h"

namespace brevina::cli {

// Runs the program with `arguments` (without the program name). Amounts come
// from the arguments, or else one per line, or one per record of delimited
// text, from `in`. Returns the exit status (exit_status.h).
int runConverter(std::span<const char* const> arguments, ByteSource& in, ByteSink& out, ByteSink& err);
// The same, and each problem and the summary go to `listener` too, as records.
int runConverter(std::span<const char* const> arguments, ByteSource& in, ByteSink& out, ByteSink& err,
                 ProblemListener& listener);

}  // namespace brevina::cli
