// SPDX-License-Identifier: MIT
#include "message_text.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace brevina::cli {

namespace {

constexpr char32_t noCharacter = 0xFFFFFFFF;

constexpr bool isContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

struct Decoded {
    char32_t character = noCharacter;  // noCharacter: the byte is not valid UTF-8
    std::size_t length = 1;
};

// The length of a UTF-8 sequence by its first byte, the payload bits of that
// byte, and the smallest character the length may hold (no overlong forms).
struct SequenceStart {
    std::size_t length = 0;  // 0: no sequence starts with this byte
    char32_t payloadMask = 0;
    char32_t smallest = 0;
};

constexpr SequenceStart sequenceStart(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2, 0x1F, 0x80};
    if (lead >= 0xE0 && lead <= 0xEF)
        return {3, 0x0F, 0x800};
    if (lead >= 0xF0 && lead <= 0xF4)
        return {4, 0x07, 0x10000};
    return {};
}

// One UTF-8 sequence at the start of `text`, strictly: no overlong forms, no
// surrogates, nothing above U+10FFFF.
Decoded decodeOne(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1};
    const SequenceStart start = sequenceStart(lead);
    if (start.length == 0 || text.size() < start.length)
        return {};
    char32_t character = lead & start.payloadMask;
    for (std::size_t i = 1; i < start.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuationByte(byte))
            return {};
        character = (character << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < start.smallest || surrogate || character > 0x10FFFF)
        return {};
    return {character, start.length};
}

// Characters a terminal does not show as themselves: controls, and the
// invisible ones that change how the text around them is laid out (soft
// hyphen, zero-width and direction marks and overrides, the byte order mark,
// tags).
bool isPrintable(char32_t c)
{
    struct Range {
        char32_t first;
        char32_t last;
    };
    constexpr std::array<Range, 12> hidden{{
        {0x0000, 0x001F},
        {0x007F, 0x009F},
        {0x00AD, 0x00AD},
        {0x061C, 0x061C},
        {0x180E, 0x180E},
        {0x200B, 0x200F},
        {0x2028, 0x202E},
        {0x2060, 0x206F},
        {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB},
        {0xFFFE, 0xFFFF},
        {0xE0000, 0xE007F},
    }};
    for (const Range& range : hidden) {
        if (c >= range.first && c <= range.last)
            return false;
    }
    return true;
}

void appendEscapedBytes(std::string& out, std::string_view bytes)
{
    constexpr std::string_view hexDigits = "0123456789abcdef";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += hexDigits[byte >> 4];
        out += hexDigits[byte & 0x0F];
    }
}

void appendCharacter(std::string& out, std::string_view bytes, char32_t character)
{
    if (character == U'\\' || character == U'"') {
        out += '\\';
        out += bytes;
    } else if (character != noCharacter && isPrintable(character)) {
        out += bytes;
    } else {
        appendEscapedBytes(out, bytes);
    }
}

}  // namespace

void appendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    std::size_t characters = 0;
    while (!text.empty()) {
        if (characters == quotedCharacterLimit) {
            out += "\u2026";
            break;
        }
        const Decoded decoded = decodeOne(text);
        appendCharacter(out, text.substr(0, decoded.length), decoded.character);
        text.remove_prefix(decoded.length);
        ++characters;
    }
    out += '"';
}

std::size_t firstInvalidUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        // Most of a price list is ASCII: eight bytes at a time while no high bit is set.
        while (at + 8 <= text.size()) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, text.data() + at, 8);
            if ((eight & 0x8080808080808080u) != 0)
                break;
            at += 8;
        }
        if (at == text.size())
            break;
        const Decoded decoded = decodeOne(text.substr(at));
        if (decoded.character == noCharacter)
            return at;
        at += decoded.length;
    }
    return std::string_view::npos;
}

std::size_t columnOf(std::string_view line, std::size_t offset)
{
    std::size_t column = 1;
    std::size_t at = 0;
    while (at < line.size() && at < offset) {
        at += decodeOne(line.substr(at)).length;
        ++column;
    }
    // An offset inside a character belongs to that character.
    return at > offset ? column - 1 : column;
}

}  // namespace brevina::cli
