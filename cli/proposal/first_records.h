// SPDX-License-Identifier: MIT
// The first bytes of a list as the converter reads them: in which encoding,
// turned into UTF-8, and cut into records whose fields are given as their
// text (quotes removed, doubled quotes single).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevina::cli {

enum class ListEncoding {
    Utf8,  // valid UTF-8, with or without its byte order mark
    Utf16LittleEndian,  // by its byte order mark FF FE
    Utf16BigEndian,  // by its byte order mark FE FF
    Windows1250,  // anything else: what a Slovak Windows desktop saves as "CSV"
};

// The encoding of `bytes`, the first bytes of a list; `cut` says more
// follow, so that a character cut short at the end is not held against UTF-8.
ListEncoding encodingOfFirstBytes(std::string_view bytes, bool cut);

// `bytes` in UTF-8 as the converter decodes `encoding` (a byte order mark
// kept), up to the first byte that has no character there or the character
// cut short at the end; empty when the system knows no such encoding.
std::string firstBytesInUtf8(std::string_view bytes, ListEncoding encoding);

using RecordFields = std::vector<std::string>;

// At most `limit` records of `utf8` as the record reader hands them out:
// lines when `delimiter` is nothing, else records of delimited text with
// quoted fields read by its quote rule. With `cut`, a last record without
// its line end may go on past the bytes and is left out. An empty record
// is one empty field, as for the converter, whose first record it may be.
std::vector<RecordFields> firstRecords(std::string_view utf8, std::optional<char> delimiter, bool cut,
                                       std::size_t limit);

}  // namespace brevina::cli
