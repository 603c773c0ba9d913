// SPDX-License-Identifier: MIT
#include "encodings/text_transcoder.h"

#include <algorithm>
#include <cerrno>

#include "encodings/encoding_names.h"
#include "encodings/single_byte_encoding.h"
#include "encodings/utf16_transcoder.h"
#include "session/translation.h"

#if __has_include(<iconv.h>)
#include <iconv.h>
#define BREVINA_HAVE_ICONV 1
#endif

namespace brevina::cli {

namespace {

// Whether `name` can name an encoding: ASCII letters and digits, with the
// punctuation of iconv's names. The system's iconv drops every other
// character from a name, and takes a name left empty as the locale's own
// encoding: "--encoding ' '" or "--encoding €" would otherwise read ASCII
// without a word. (A "/" would add "//TRANSLIT" or "//IGNORE", which change
// or drop characters silently.)
bool isEncodingName(std::string_view name)
{
    const auto alphanumeric = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    const auto allowed = [&](char c) {
        return alphanumeric(c) || std::string_view("-_.:()").find(c) != std::string_view::npos;
    };
    return std::all_of(name.begin(), name.end(), allowed) && std::any_of(name.begin(), name.end(), alphanumeric);
}

#ifdef BREVINA_HAVE_ICONV

class IconvTranscoder final : public TextTranscoder {
public:
    explicit IconvTranscoder(iconv_t descriptor) : descriptor_(descriptor) { }
    ~IconvTranscoder() override { iconv_close(descriptor_); }
    IconvTranscoder(const IconvTranscoder&) = delete;
    IconvTranscoder& operator=(const IconvTranscoder&) = delete;

    Result convert(std::string_view in, std::string& out) override
    {
        char* input = const_cast<char*>(in.data());  // iconv's interface; it only reads
        std::size_t inputLeft = in.size();
        while (inputLeft > 0) {
            // Room for the longest growth of any encoding: 4 bytes of UTF-8
            // for 1 byte of a single-byte encoding.
            const std::size_t before = out.size();
            out.resize(before + std::max<std::size_t>(inputLeft * 4, 16));
            char* output = out.data() + before;
            std::size_t outputLeft = out.size() - before;
            const std::size_t converted = iconv(descriptor_, &input, &inputLeft, &output, &outputLeft);
            const int error = errno;
            out.resize(static_cast<std::size_t>(output - out.data()));
            if (converted != static_cast<std::size_t>(-1) || error == E2BIG)
                continue;
            const Stop stop = error == EINVAL ? Stop::Incomplete : Stop::Invalid;
            return {in.size() - inputLeft, stop};
        }
        return {in.size(), Stop::Done};
    }

    void finish(std::string& out) override
    {
        for (std::size_t room = 16;; room *= 2) {
            const std::size_t before = out.size();
            out.resize(before + room);
            char* output = out.data() + before;
            std::size_t outputLeft = room;
            const std::size_t reset = iconv(descriptor_, nullptr, nullptr, &output, &outputLeft);
            const int error = errno;
            out.resize(before + room - outputLeft);
            if (reset != static_cast<std::size_t>(-1) || error != E2BIG)
                return;
        }
    }

private:
    iconv_t descriptor_;
};

#endif

}  // namespace

std::string_view knownEncodingsHint()
{
#ifdef BREVINA_HAVE_ICONV
    return translated("`iconv -l` lists the known ones");
#else
    return translated(
        "known are windows-NNNN, cpNNNN and iso-8859-N of the system's code pages, UTF-16LE and UTF-16BE");
#endif
}

bool namesUtf8(std::string_view name) { return comparableEncodingName(name) == "UTF8"; }

bool namesUtf16(std::string_view name) { return comparableEncodingName(name) == "UTF16"; }

std::unique_ptr<TextTranscoder> TextTranscoder::open(std::string_view from, std::string_view to)
{
    if (!isEncodingName(from) || !isEncodingName(to))
        return nullptr;
    // A single-byte encoding by its table; everything else through iconv.
    if (namesUtf8(from)) {
        if (const auto encoding = SingleByteEncoding::read(to))
            return encoding->encoder();
    }
    if (namesUtf8(to)) {
        if (const auto encoding = SingleByteEncoding::read(from))
            return encoding->decoder();
    }
#ifdef BREVINA_HAVE_ICONV
    const iconv_t descriptor = iconv_open(std::string(to).c_str(), std::string(from).c_str());
    if (descriptor != reinterpret_cast<iconv_t>(-1))
        return std::make_unique<IconvTranscoder>(descriptor);
#endif
    // UTF-16 needs no tables: where the system has no iconv (Windows), or
    // one that knows only single-byte encodings (the page's), the program's
    // own transcoder reads and writes it.
    return openUtf16Transcoder(comparableEncodingName(from), comparableEncodingName(to));
}

}  // namespace brevina::cli
