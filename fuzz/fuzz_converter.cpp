// SPDX-License-Identifier: MIT
// brevina-convert on arbitrary input, in-process. The first byte chooses
// the mode: plain lines from crowns or from euros, or delimited text with
// column 1 to 3 and ";" or "," as the delimiter; the rest is standard input.
//
// Properties:
// - the program ends with status 0 or 1 (reads and writes never fail here),
//   2 for delimited text whose first record lacks the column, 3 for input
//   that starts as UTF-16 and is not;
// - standard error holds no control byte other than the line feeds that end
//   messages, so no input reaches a terminal raw;
// - plain lines (UTF-8): the line ends of the input are those of the
//   output, byte for byte and in order (each line keeps its own: LF, CRLF
//   or a lone CR);
// - delimited text: the output is at least as long as the input, since
//   every byte of it is kept.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "session/converter_program.h"
#include "streams/byte_streams.h"

namespace {

using brevina::fuzzing::check;

// The CR and LF bytes of `text`, in order.
std::string lineEndBytes(std::string_view text)
{
    std::string ends;
    std::copy_if(text.begin(), text.end(), std::back_inserter(ends), [](char c) { return c == '\r' || c == '\n'; });
    return ends;
}

bool startsAsUtf16(std::string_view input) { return input.starts_with("\xFF\xFE") || input.starts_with("\xFE\xFF"); }

std::vector<const char*> argumentsFor(unsigned char mode)
{
    static const char* const columns[] = {"--column=1", "--column=2", "--column=3"};
    static const char* const delimiters[] = {"--delimiter=;", "--delimiter=,"};
    switch (mode % 3) {
    case 0: return {};
    case 1: return {"--from=eur"};
    default: return {columns[(mode / 3) % 3], delimiters[(mode / 9) % 2], "--decimals=4"};
    }
}

bool holdsRawControl(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\n') || byte == 0x7F;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::vector<const char*> arguments = argumentsFor(data[0]);
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    // Small pieces, so that records cross the reads.
    brevina::cli::MemorySource in(input, 5);
    brevina::cli::MemorySink out;
    brevina::cli::MemorySink err;

    const int status = brevina::cli::runConverter(arguments, in, out, err);

    const bool delimited = arguments.size() > 1;
    const bool utf16 = startsAsUtf16(input);
    check(status == 0 || status == 1 || (status == 2 && delimited) || (status == 3 && utf16), "the status fits",
          err.text);
    check(!holdsRawControl(err.text), "messages hold no raw control byte", err.text);
    if (status > 1 || utf16)
        return 0;
    if (delimited)
        check(out.text.size() >= input.size(), "delimited text keeps every byte", out.text);
    else
        check(lineEndBytes(out.text) == lineEndBytes(input), "every line end kept", out.text);
    return 0;
}
