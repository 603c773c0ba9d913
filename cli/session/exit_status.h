// SPDX-License-Identifier: MIT
// brevina-convert's exit statuses, as its help and manual page list them.
// The worst thing that happened in a run decides it, so they are ordered.
#pragma once

namespace brevina::cli {

inline constexpr int exitAllConverted = 0;
inline constexpr int exitSomeNotConverted = 1;  // some amount was not an amount or beyond the range
inline constexpr int exitUsageError = 2;
inline constexpr int exitReadOrWriteFailed = 3;  // input or output lost; the message names the error

}  // namespace brevina::cli
