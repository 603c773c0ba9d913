// SPDX-License-Identifier: MIT
#include "encodings/utf8_text.h"

#include <cstdint>
#include <cstring>

namespace brevina::cli {

namespace {

// Reads, writes and checks UTF-8 one sequence at a time, with no state between calls. decodeUtf8
// holds the strict rules: sequenceStart judges the first byte, the loop gathers the payload bits,
// and a last test looks at the finished character. firstInvalidUtf8 alternates between
// asciiRunLength for plain stretches and decodeUtf8 for the rest.
constexpr bool isContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of a UTF-8 sequence by its first byte, the payload bits of that
// byte, and the smallest character the length may hold (no overlong forms).
struct SequenceStart {
    std::size_t length = 0;  // 0: no sequence starts with this byte
    char32_t payloadMask = 0;
    char32_t smallest = 0;
};

constexpr SequenceStart sequenceStart(unsigned char lead)
{
    // C0 and C1 could start only overlong forms and F5 upwards only characters above U+10FFFF, so
    // they get length 0, as continuation bytes do.
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2, 0x1F, 0x80};
    if (lead >= 0xE0 && lead <= 0xEF)
        return {3, 0x0F, 0x800};
    if (lead >= 0xF0 && lead <= 0xF4)
        return {4, 0x07, 0x10000};
    return {};
}

}  // namespace

Utf8Character decodeUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1};
    const SequenceStart start = sequenceStart(lead);
    // Checking the size first keeps text[i] in the loop within bounds.
    if (start.length == 0 || text.size() < start.length)
        return {};
    char32_t character = lead & start.payloadMask;
    for (std::size_t i = 1; i < start.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuationByte(byte))
            return {};
        // E2 82 AC: 0x2, then 0x82, then 0x20AC.
        character = (character << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // The first byte alone does not rule these out: E0 80 80 comes to 0, below 0x800; ED A0 80 to
    // the surrogate 0xD800; F4 90 80 80 to 0x110000.
    if (character < start.smallest || surrogate || character > 0x10FFFF)
        return {};
    return {character, start.length};
}

void appendUtf8(std::string& out, char32_t character)
{
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

bool isCutUtf8Sequence(std::string_view text)
{
    if (text.empty())
        return false;
    const SequenceStart start = sequenceStart(static_cast<unsigned char>(text[0]));
    // Also ends here for a byte that starts no sequence, whose length is 0, and for ASCII.
    if (start.length <= text.size())
        return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!isContinuationByte(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

std::size_t asciiRunLength(std::string_view text)
{
    std::size_t at = 0;
    // Eight bytes at a time while no high bit is set.
    while (at + 8 <= text.size()) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, text.data() + at, 8);
        // The mask is the same in every byte, so the machine's byte order does not matter.
        if ((eight & 0x8080808080808080u) != 0)
            break;
        at += 8;
    }
    // Takes the last bytes, fewer than eight, or the ASCII ones at the front of the block that
    // stopped the loop above.
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80)
        ++at;
    return at;
}

std::size_t firstInvalidUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        at += asciiRunLength(text.substr(at));
        // decodeUtf8 reads text[0] unchecked, so it must not be called with nothing left.
        if (at == text.size())
            break;
        const Utf8Character decoded = decodeUtf8(text.substr(at));
        if (decoded.character == notUtf8Character)
            return at;
        at += decoded.length;
    }
    return std::string_view::npos;
}

}  // namespace brevina::cli
