// SPDX-License-Identifier: MIT
#include "session/message_text.h"

#include <array>

#include "encodings/utf8_text.h"

namespace brevina::cli {

namespace {

// Characters a terminal does not show as themselves: controls, and the
// invisible ones that change how the text around them is laid out (soft
// hyphen, zero-width and direction marks and overrides, the byte order mark,
// the marks that span the digits after them, the format controls of
// hieroglyphs, shorthand and music, tags): every character Unicode 15 calls
// a control, a format character or a line or paragraph separator.
bool isPrintable(char32_t c)
{
    struct Range {
        char32_t first;
        char32_t last;
    };
    constexpr std::array<Range, 22> hidden{{
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
        {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
        {0xFFFE, 0xFFFF},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0000, 0xE007F},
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
    } else if (character != notUtf8Character && isPrintable(character)) {
        out += bytes;
    } else {
        appendEscapedBytes(out, bytes);
    }
}

}  // namespace

void appendQuoted(std::string& out, std::string_view text, std::size_t characterLimit)
{
    out += '"';
    std::size_t characters = 0;
    while (!text.empty()) {
        if (characters == characterLimit) {
            out += "\u2026";
            break;
        }
        const Utf8Character decoded = decodeUtf8(text);
        appendCharacter(out, text.substr(0, decoded.length), decoded.character);
        text.remove_prefix(decoded.length);
        ++characters;
    }
    out += '"';
}

std::size_t columnOf(std::string_view line, std::size_t offset)
{
    std::size_t column = 1;
    std::size_t at = 0;
    while (at < line.size() && at < offset) {
        at += decodeUtf8(line.substr(at)).length;
        ++column;
    }
    // An offset inside a character belongs to that character.
    return at > offset ? column - 1 : column;
}

}  // namespace brevina::cli
