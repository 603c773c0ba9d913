// SPDX-License-Identifier: MIT
// iconv for brevina-convert in the page, in place of the C library's, whose
// tables of East Asian encodings would triple the page's size. The
// converter asks iconv only to read a single-byte encoding byte by byte into
// UTF-32LE (single_byte_encoding.cpp) and builds its own tables from that;
// the browser knows those encodings (windows-1250, iso-8859-2, ...) and
// gives each byte's character (converter_imports.h). Any other conversion
// is refused as unknown (EINVAL), and the converter says so.
#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "converter_imports.h"
#include "encodings/encoding_names.h"

namespace {

struct SingleByteToUtf32 {
    std::uint32_t characters[256];
};

bool namesUtf32LittleEndian(const char* name) { return brevina::cli::comparableEncodingName(name) == "UTF32LE"; }

iconv_t refused(int error)
{
    errno = error;
    return reinterpret_cast<iconv_t>(-1);
}

}  // namespace

extern "C" {

iconv_t iconv_open(const char* to, const char* from)
{
    if (!namesUtf32LittleEndian(to)) {
        return refused(EINVAL);
    }
    auto* converter = new SingleByteToUtf32;
    if (brevina_single_byte_characters(from, std::strlen(from), converter->characters) == 0) {
        delete converter;
        return refused(EINVAL);
    }
    return converter;
}

// Each byte becomes its character as four bytes of UTF-32LE; a byte with no
// character stops the conversion with EILSEQ.
std::size_t iconv(iconv_t descriptor, char** input, std::size_t* inputLeft, char** output, std::size_t* outputLeft)
{
    if (input == nullptr || *input == nullptr) {
        return 0;  // back to the initial state, which a single-byte encoding has alone
    }
    const auto* converter = static_cast<const SingleByteToUtf32*>(descriptor);
    while (*inputLeft > 0) {
        const std::uint32_t character = converter->characters[static_cast<unsigned char>(**input)];
        if (character == brevina_no_character) {
            errno = EILSEQ;
            return static_cast<std::size_t>(-1);
        }
        if (*outputLeft < 4) {
            errno = E2BIG;
            return static_cast<std::size_t>(-1);
        }
        for (int shift = 0; shift < 32; shift += 8) {
            *(*output)++ = static_cast<char>((character >> shift) & 0xFF);
        }
        *outputLeft -= 4;
        ++*input;
        --*inputLeft;
    }
    return 0;
}

int iconv_close(iconv_t descriptor)
{
    delete static_cast<SingleByteToUtf32*>(descriptor);
    return 0;
}
}
