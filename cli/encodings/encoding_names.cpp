// SPDX-License-Identifier: MIT
#include "encodings/encoding_names.h"

#include "amount_text/ascii_case.h"

namespace brevina::cli {

// Builds the key character by character, so that "iso-8859_2" and "ISO8859-2" both end up as
// "ISO88592".
std::string comparableEncodingName(std::string_view name)
{
    std::string comparable;
    for (const char c : name) {
        if (c != '-' && c != '_')
            comparable += asciiUpper(c);
    }
    return comparable;
}

}  // namespace brevina::cli
