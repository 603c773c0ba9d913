// SPDX-License-Identifier: MIT
#include "records/line_ends.h"

#include <algorithm>
#include <cstring>

namespace brevina::cli {

std::size_t trailingLineEndLength(std::string_view text)
{
    if (text.ends_with("\r\n"))
        return 2;
    return text.ends_with('\n') || text.ends_with('\r') ? 1 : 0;
}

std::string_view withoutTrailingLineEnd(std::string_view text)
{
    return text.substr(0, text.size() - trailingLineEndLength(text));
}

std::size_t countLineEnds(std::string_view text)
{
    // Most records hold no line end but the one they end with.
    const std::string_view inner = withoutTrailingLineEnd(text);
    // (Two memchr calls: find_first_of would call memchr for every byte.)
    if (std::memchr(inner.data(), '\n', inner.size()) == nullptr &&
        std::memchr(inner.data(), '\r', inner.size()) == nullptr)
        return inner.size() == text.size() ? 0 : 1;
    const auto feeds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    const auto returns = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
    if (returns == 0)
        return feeds;
    // Each CR that an LF follows belongs to that LF's line end.
    std::size_t pairs = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++pairs;
    return feeds + returns - pairs;
}

LinePosition linePositionOf(std::string_view text, std::size_t offset)
{
    const std::string_view before = text.substr(0, offset);
    const std::size_t last = before.find_last_of("\r\n");
    if (last == std::string_view::npos)
        return {0, 0};
    return {countLineEnds(before), last + 1};
}

}  // namespace brevina::cli
