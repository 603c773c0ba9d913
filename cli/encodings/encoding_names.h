// SPDX-License-Identifier: MIT
// Encoding names as the user may write them, made comparable: the system's
// iconv, the program's own UTF-16 and single-byte tables and the page's
// iconv all take "utf_16", "UTF-16" and "Utf16" as one name.
#pragma once

#include <string>
#include <string_view>

namespace brevina::cli {

// The name in capitals without "-" and "_": "Utf_16" gives "UTF16".
std::string comparableEncodingName(std::string_view name);

}  // namespace brevina::cli
