// The whole brevina-convert program, on streams given by the caller, so that
// main() stays a line and the tests can run it in-process.
#pragma once

#include <iosfwd>
#include <span>

namespace brevina::cli {

inline constexpr int exitAllConverted = 0;
inline constexpr int exitSomeNotConverted = 1;
inline constexpr int exitUsageError = 2;

// Runs the program with `arguments` (without the program name). Amounts come
// from the arguments, or else one per line from `in` (a "\r" before the line
// end is dropped, so CRLF files work). Every amount gives one line on `out`;
// every amount not converted gives a message on `err` naming its line (or
// argument) number and its text. Returns the exit status.
int runConverter(std::span<const char* const> arguments, std::istream& in, std::ostream& out,
                 std::ostream& err);

}  // namespace brevina::cli
