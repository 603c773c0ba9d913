// SPDX-License-Identifier: MIT
// UTF-16 in either byte order to and from UTF-8, where the system's iconv
// does not know it (Windows has none; the page's knows only single-byte
// encodings): the conversion is arithmetic, no table.
#pragma once

#include <memory>
#include <string_view>

#include "encodings/text_transcoder.h"

namespace brevina::cli {

// `from` and `to` as plain upper-case names without "-" ("UTF16LE",
// "UTF16BE", "UTF8"); nothing unless one is UTF-8 and the other UTF-16 in a
// stated byte order.
std::unique_ptr<TextTranscoder> openUtf16Transcoder(std::string_view from, std::string_view to);

}  // namespace brevina::cli
