// SPDX-License-Identifier: MIT
// Line ends as office programs write them: LF (Unix), CRLF (Windows) and a
// lone CR (older Macintosh exports). A CR directly followed by an LF is one
// line end, not two.
#pragma once

#include <cstddef>
#include <string_view>

namespace brevina::cli {

// The length of the line end `text` ends with: 2 for CRLF, 1 for LF or a
// lone CR, 0 for none.
std::size_t trailingLineEndLength(std::string_view text);

// `text` without the line end it ends with. Example: "a;b\r\n" gives "a;b".
std::string_view withoutTrailingLineEnd(std::string_view text);

// How many line ends `text` holds. Example: "a\r\nb\rc\n" holds 3.
std::size_t countLineEnds(std::string_view text);

// Where byte `offset` of `text` lies: on the line after `lineEnds` line ends,
// which starts at byte `lineStart`.
struct LinePosition {
    std::size_t lineEnds = 0;
    std::size_t lineStart = 0;
};
LinePosition linePositionOf(std::string_view text, std::size_t offset);

}  // namespace brevina::cli
