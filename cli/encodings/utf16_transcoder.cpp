// SPDX-License-Identifier: MIT
#include "encodings/utf16_transcoder.h"

#include <string>

#include "encodings/utf8_text.h"

namespace brevina::cli {

namespace {

// Turns UTF-16 units into UTF-8 and back, one character per pass of the loop. openUtf16Transcoder
// picks the class by direction and fixes the byte order for the object's life. Neither class keeps
// bytes between calls: consumed ends before a character that is cut short or invalid, so a caller
// continuing after Incomplete has to pass the rest again ahead of the next piece.
class Utf16Decoder final : public TextTranscoder {
public:
    explicit Utf16Decoder(bool bigEndian) : bigEndian_(bigEndian) { }

    Result convert(std::string_view in, std::string& out) override
    {
        std::size_t at = 0;
        while (at + 2 <= in.size()) {
            const char32_t unit = unitAt(in, at);
            // A low surrogate is taken together with the high one before it, so one met here
            // stands alone.
            if (unit >= 0xDC00 && unit <= 0xDFFF)
                return {at, Stop::Invalid};
            if (unit < 0xD800 || unit > 0xDBFF) {
                appendUtf8(out, unit);
                at += 2;
                continue;
            }
            // Not advancing past the high surrogate keeps both halves together for the next call.
            if (at + 4 > in.size())
                return {at, Stop::Incomplete};
            const char32_t low = unitAt(in, at + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                return {at, Stop::Invalid};
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            at += 4;
        }
        // One odd byte left over is half a unit, hence Incomplete.
        return {at, at == in.size() ? Stop::Done : Stop::Incomplete};
    }

private:
    char32_t unitAt(std::string_view in, std::size_t at) const
    {
        const auto first = static_cast<unsigned char>(in[at]);
        const auto second = static_cast<unsigned char>(in[at + 1]);
        return bigEndian_ ? static_cast<char32_t>(first << 8 | second) : static_cast<char32_t>(second << 8 | first);
    }

    bool bigEndian_;
};

class Utf16Encoder final : public TextTranscoder {
public:
    explicit Utf16Encoder(bool bigEndian) : bigEndian_(bigEndian) { }

    Result convert(std::string_view in, std::string& out) override
    {
        std::size_t at = 0;
        while (at < in.size()) {
            const Utf8Character decoded = decodeUtf8(in.substr(at));
            // decodeUtf8 answers alike for a cut and a broken sequence; this second look tells
            // them apart.
            if (decoded.character == notUtf8Character)
                return {at, isCutUtf8Sequence(in.substr(at)) ? Stop::Incomplete : Stop::Invalid};
            if (decoded.character < 0x10000) {
                appendUnit(out, decoded.character);
            } else {
                // U+1F600 leaves 0xF600: the upper bits 0x3D give D83D, the lower ten, 0x200, give
                // DE00.
                const char32_t above = decoded.character - 0x10000;
                appendUnit(out, 0xD800 + (above >> 10));
                appendUnit(out, 0xDC00 + (above & 0x3FF));
            }
            at += decoded.length;
        }
        return {at, Stop::Done};
    }

private:
    void appendUnit(std::string& out, char32_t unit) const
    {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        out += bigEndian_ ? high : low;
        out += bigEndian_ ? low : high;
    }

    bool bigEndian_;
};

}  // namespace

std::unique_ptr<TextTranscoder> openUtf16Transcoder(std::string_view from, std::string_view to)
{
    // Overwrites bigEndian even for a name it turns down, so the flag counts only after true.
    const auto byteOrder = [](std::string_view name, bool& bigEndian) {
        bigEndian = name == "UTF16BE";
        return bigEndian || name == "UTF16LE";
    };
    bool bigEndian = false;
    if (to == "UTF8" && byteOrder(from, bigEndian))
        return std::make_unique<Utf16Decoder>(bigEndian);
    if (from == "UTF8" && byteOrder(to, bigEndian))
        return std::make_unique<Utf16Encoder>(bigEndian);
    return nullptr;
}

}  // namespace brevina::cli
