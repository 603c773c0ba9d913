// SPDX-License-Identifier: MIT
#include "encodings/single_byte_encoding.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "encodings/encoding_names.h"
#include "encodings/utf8_text.h"

#if __has_include(<iconv.h>)
#include <iconv.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace brevina::cli {

// Converts text between a single-byte encoding and UTF-8 through tables built once per encoding.
// read() asks the platform which character each byte value stands for, and the constructor turns
// the answers into these tables for both directions. decoder() and encoder() share them as const
// through a shared_ptr, so a transcoder may outlive the encoding it came from. Characters must lie
// below 0x10000, since byteOf is indexed by them unchecked while it is filled. Both transcoders
// append to the caller's string and tell how far into the input they came.
struct SingleByteEncoding::Tables {
    // Each byte's character as UTF-8; length 0 where the byte is none.
    std::array<std::array<char, 4>, 256> utf8{};
    std::array<std::uint8_t, 256> utf8Length{};
    // The byte of each character of the Basic Multilingual Plane, or -1; a
    // single-byte encoding has none beyond it.
    std::vector<std::int16_t> byteOf = std::vector<std::int16_t>(0x10000, -1);
    // Whether every byte below 0x80 is its ASCII character both ways, so
    // that ASCII text passes as it is.
    bool asciiAsItIs = false;
};

namespace {

// Where the encoding keeps ASCII as it is, the run of ASCII bytes from `at`
// is copied to `write` in one piece; returns where the run ends.
std::size_t copyAsciiRun(std::string_view in, std::size_t at, char*& write)
{
    // The run may be empty; then nothing is copied and the position stays. The caller must have
    // made room at `write` for all the input that is left.
    const std::size_t ascii = asciiRunLength(in.substr(at));
    std::memcpy(write, in.data() + at, ascii);
    write += ascii;
    return at + ascii;
}

// Stops at the first byte that has no character and gives its offset; the text decoded before it
// stays in `out`.
class TableDecoder final : public TextTranscoder {
public:
    explicit TableDecoder(std::shared_ptr<const SingleByteEncoding::Tables> tables) : tables_(std::move(tables)) { }

    Result convert(std::string_view in, std::string& out) override
    {
        const std::size_t before = out.size();
        // A character below 0x10000 takes at most 3 bytes in UTF-8, so 10 input bytes can never
        // need more than 30. The writes below rely on this room, and each way out cuts the string
        // to what was written.
        out.resize(before + in.size() * 3);
        char* write = out.data() + before;
        for (std::size_t at = 0; at < in.size(); ++at) {
            if (tables_->asciiAsItIs) {
                at = copyAsciiRun(in, at, write);
                // A run that reaches the end leaves `at` one past the last byte, which must not be
                // read.
                if (at == in.size())
                    break;
            }
            const auto byte = static_cast<unsigned char>(in[at]);
            const std::uint8_t length = tables_->utf8Length[byte];
            if (length == 0) {
                out.resize(static_cast<std::size_t>(write - out.data()));
                return {at, Stop::Invalid};
            }
            const std::array<char, 4>& character = tables_->utf8[byte];
            for (std::uint8_t i = 0; i < length; ++i)
                *write++ = character[i];
        }
        out.resize(static_cast<std::size_t>(write - out.data()));
        return {in.size(), Stop::Done};
    }

private:
    std::shared_ptr<const SingleByteEncoding::Tables> tables_;
};

// Stops at the first character that has no byte, with the offset of its first byte, and keeps what
// was encoded before it.
class TableEncoder final : public TextTranscoder {
public:
    explicit TableEncoder(std::shared_ptr<const SingleByteEncoding::Tables> tables) : tables_(std::move(tables)) { }

    Result convert(std::string_view in, std::string& out) override
    {
        const std::size_t before = out.size();
        // One output byte per character is enough room, as a character takes at least one byte of
        // UTF-8.
        out.resize(before + in.size());
        char* write = out.data() + before;
        std::size_t at = 0;
        Stop stop = Stop::Done;
        while (at < in.size()) {
            if (tables_->asciiAsItIs) {
                at = copyAsciiRun(in, at, write);
                if (at == in.size())
                    break;
            }
            const Utf8Character decoded = decodeUtf8(in.substr(at));
            // The table has 0x10000 entries, so a character beyond them must not be looked up and
            // counts as having no byte.
            const std::int16_t byte =
                decoded.character < 0x10000 ? tables_->byteOf[decoded.character] : std::int16_t{-1};
            if (byte < 0) {
                // Input that merely ends inside a character is told apart from text that cannot be
                // encoded. `at` stays at the start of the sequence, so a caller can pass those
                // bytes again with the rest.
                const bool cut = decoded.character == notUtf8Character && isCutUtf8Sequence(in.substr(at));
                stop = cut ? Stop::Incomplete : Stop::Invalid;
                break;
            }
            *write++ = static_cast<char>(byte);
            at += decoded.length;
        }
        out.resize(static_cast<std::size_t>(write - out.data()));
        return {at, stop};
    }

private:
    std::shared_ptr<const SingleByteEncoding::Tables> tables_;
};

#if __has_include(<iconv.h>)

// Each byte alone through iconv, from a fresh state: one character, none
// (EILSEQ), or not a plain single-byte encoding at all.
std::optional<SingleByteEncoding::CharacterOfByte> readCharacters(std::string_view name)
{
    // Naming the byte order keeps iconv from putting a byte order mark before the first character.
    const iconv_t toUtf32 = iconv_open("UTF-32LE", std::string(name).c_str());
    if (toUtf32 == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    SingleByteEncoding::CharacterOfByte characters{};
    bool plain = true;
    for (unsigned value = 0; value < 256 && plain; ++value) {
        // Returns the converter to its initial state, so that a byte tried before cannot affect
        // this one.
        iconv(toUtf32, nullptr, nullptr, nullptr, nullptr);
        char byte = static_cast<char>(value);
        unsigned char utf32[8] = {};
        char* input = &byte;
        std::size_t inputLeft = 1;
        char* output = reinterpret_cast<char*>(utf32);
        std::size_t outputLeft = sizeof utf32;
        const std::size_t result = iconv(toUtf32, &input, &inputLeft, &output, &outputLeft);
        const std::size_t written = sizeof utf32 - outputLeft;
        if (result == static_cast<std::size_t>(-1)) {
            characters[value] = SingleByteEncoding::noCharacter;
            // EILSEQ only means that this byte has no character. Any other error rules the
            // encoding out: in UTF-8, for instance, 0xC3 alone gives EINVAL because it starts a
            // longer sequence.
            plain = errno == EILSEQ;
        } else {
            characters[value] = static_cast<char32_t>(utf32[0] | (utf32[1] << 8) | (utf32[2] << 16) | (utf32[3] << 24));
            // Exactly 4 bytes mean one character. 0 would be a byte that gives nothing by itself,
            // 8 a byte that gives two; neither fits a table with one character per byte.
            plain = written == 4 && characters[value] < 0x10000;
        }
    }
    iconv_close(toUtf32);
    if (!plain)
        return std::nullopt;
    return characters;
}

#elif defined(_WIN32)

// The code page of a name as Windows numbers them: "windows-1250" and
// "cp1250" are 1250, "iso-8859-2" is 28592.
unsigned codePageOf(std::string_view name)
{
    const std::string plain = comparableEncodingName(name);
    const auto number = [&plain](std::size_t from) {
        unsigned value = 0;
        for (std::size_t i = from; i < plain.size(); ++i) {
            // The limit is tested before each multiplication, so the value cannot exceed 1,000,009
            // and never overflows. Anything but digits makes the number 0.
            if (plain[i] < '0' || plain[i] > '9' || value > 100000)
                return 0u;
            value = value * 10 + static_cast<unsigned>(plain[i] - '0');
        }
        return value;
    };
    if (plain.starts_with("WINDOWS"))
        return number(7);
    if (plain.starts_with("CP"))
        return number(2);
    if (plain.starts_with("ISO8859"))
        return 28590 + number(7);
    // 0 stands for an unknown name, which readCharacters refuses.
    return 0;
}

std::optional<SingleByteEncoding::CharacterOfByte> readCharacters(std::string_view name)
{
    const unsigned codePage = codePageOf(name);
    CPINFO information{};
    // MaxCharSize is above 1 for multi-byte code pages such as UTF-8, whose bytes have no meaning
    // one by one.
    if (codePage == 0 || !GetCPInfo(codePage, &information) || information.MaxCharSize != 1)
        return std::nullopt;
    SingleByteEncoding::CharacterOfByte characters{};
    for (unsigned value = 0; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        wchar_t wide[2] = {};
        // With this flag an invalid byte makes the call fail and give 0, instead of being replaced
        // by some default character.
        const int count = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &byte, 1, wide, 2);
        characters[value] = count == 1 ? static_cast<char32_t>(wide[0]) : SingleByteEncoding::noCharacter;
    }
    return characters;
}

#else

// With neither iconv nor Windows at hand, no name is known and read() gives nothing.
std::optional<SingleByteEncoding::CharacterOfByte> readCharacters(std::string_view) { return std::nullopt; }

#endif

}  // namespace

SingleByteEncoding::SingleByteEncoding(const CharacterOfByte& characters)
{
    auto tables = std::make_shared<Tables>();
    for (unsigned value = 0; value < 256; ++value) {
        const char32_t c = characters[value];
        // The byte keeps length 0, which the decoder takes as invalid, and noCharacter is not used
        // as an index into byteOf.
        if (c == noCharacter)
            continue;
        std::string encoded;
        appendUtf8(encoded, c);
        std::copy(encoded.begin(), encoded.end(), tables->utf8[value].begin());
        tables->utf8Length[value] = static_cast<std::uint8_t>(encoded.size());
        // Where two bytes give one character, the first is written back.
        if (tables->byteOf[c] < 0)
            tables->byteOf[c] = static_cast<std::int16_t>(value);
    }
    // A single byte below 0x80 with another character turns the shortcut off for the whole
    // encoding; ASCII bytes then go through the tables like the rest.
    tables->asciiAsItIs = true;
    for (unsigned value = 0; value < 0x80; ++value)
        tables->asciiAsItIs = tables->asciiAsItIs && characters[value] == value &&
            tables->byteOf[value] == static_cast<std::int16_t>(value);
    tables_ = std::move(tables);
}

std::optional<SingleByteEncoding> SingleByteEncoding::read(std::string_view name)
{
    const auto characters = readCharacters(name);
    if (!characters)
        return std::nullopt;
    return SingleByteEncoding(*characters);
}

std::unique_ptr<TextTranscoder> SingleByteEncoding::decoder() const { return std::make_unique<TableDecoder>(tables_); }

std::unique_ptr<TextTranscoder> SingleByteEncoding::encoder() const { return std::make_unique<TableEncoder>(tables_); }

}  // namespace brevina::cli
