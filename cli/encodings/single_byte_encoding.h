// SPDX-License-Identifier: MIT
// A single-byte encoding such as windows-1250 or ISO-8859-2, with the
// character of every byte read once from the system (iconv, or the code
// pages of Windows): a price list then costs a table look-up per character
// instead of a call into the system's converter per piece of text.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "encodings/text_transcoder.h"

namespace brevina::cli {

class SingleByteEncoding {
public:
    // The encoding's table when the system knows `name` and it is a plain
    // single-byte encoding (every byte alone one character or none, no
    // state); else nothing.
    static std::optional<SingleByteEncoding> read(std::string_view name);

    std::unique_ptr<TextTranscoder> decoder() const;  // into UTF-8
    std::unique_ptr<TextTranscoder> encoder() const;  // from UTF-8

    static constexpr char32_t noCharacter = 0xFFFFFFFF;
    using CharacterOfByte = std::array<char32_t, 256>;

    explicit SingleByteEncoding(const CharacterOfByte& characters);

    struct Tables;  // the look-ups of both directions, shared by the decoder and the encoder

private:
    std::shared_ptr<const Tables> tables_;
};

}  // namespace brevina::cli
