// SPDX-License-Identifier: MIT
// Reads a fuzz input front to back as small numbers and short texts. Past the
// end it gives zeros and empty texts, so every input, however short, decodes
// into a complete sequence of events.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace brevina::fuzzing {

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : bytes_(reinterpret_cast<const char*>(data), size) { }

    bool atEnd() const { return at_ >= bytes_.size(); }

    std::uint8_t next()
    {
        if (atEnd()) {
            return 0;
        }
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }

    // A number in [0, count), from one byte. Precondition: 0 < count <= 256.
    std::size_t choose(std::size_t count) { return next() % count; }

    // A text of up to `maxLength` bytes: one length byte, then that many raw
    // bytes (fewer where the input ends).
    std::string_view text(std::size_t maxLength)
    {
        const std::size_t wanted = choose(maxLength + 1);
        const std::size_t length = std::min(wanted, bytes_.size() - std::min(at_, bytes_.size()));
        const std::string_view taken = bytes_.substr(std::min(at_, bytes_.size()), length);
        at_ += length;
        return taken;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace brevina::fuzzing
