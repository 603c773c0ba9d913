// SPDX-License-Identifier: MIT
// encodings/: how the converter's text is encoded outside and checked
// inside: UTF-8's rules, the single-byte tables, UTF-16, the system's iconv
// behind one transcoder, and encoding names made comparable.
//
// Text in one encoding turned into another, piece by piece, as it is read or
// written: the converter works on UTF-8 inside and keeps a file in its own
// encoding outside (windows-1250, UTF-16 and whatever else the system's
// iconv knows). Where the system has no iconv (Windows), the code pages of
// the system serve the single-byte encodings, and UTF-16 in either byte
// order is converted by the program itself.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace brevina::cli {

class TextTranscoder {
public:
    enum class Stop {
        Done,  // all of the input was converted
        Incomplete,  // all but a sequence cut short at its end, which needs what comes next
        Invalid,  // a sequence not valid in the input's encoding, or with no form in the output's
    };
    struct Result {
        std::size_t consumed = 0;  // input bytes converted
        Stop stop = Stop::Done;
    };

    virtual ~TextTranscoder() = default;

    // Converts as much of `in` as it can and appends the result to `out`.
    virtual Result convert(std::string_view in, std::string& out) = 0;
    // After the last piece: appends what takes an encoding with shift
    // states back to its initial one (ISO-2022-JP's shift back to ASCII,
    // UTF-7's last bits and the end of its base64); nothing for the others.
    virtual void finish(std::string& out) { static_cast<void>(out); }

    // From encoding `from` into `to`, or nothing when the system does not
    // know one of them. Names as iconv knows them, in any case.
    static std::unique_ptr<TextTranscoder> open(std::string_view from, std::string_view to);
};

inline constexpr std::string_view utf8Name = "UTF-8";

// Where the user finds the names of the encodings the system knows.
std::string_view knownEncodingsHint();

// Whether `name` is UTF-8 ("utf8", "UTF-8", "utf_8").
bool namesUtf8(std::string_view name);
// Whether `name` is UTF-16 without a byte order ("UTF-16", "utf16"), which
// the input's byte order mark decides.
bool namesUtf16(std::string_view name);

}  // namespace brevina::cli
