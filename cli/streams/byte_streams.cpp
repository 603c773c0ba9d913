// SPDX-License-Identifier: MIT
#include "streams/byte_streams.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace brevina::cli {

namespace {

#ifdef _WIN32

// The C run-time of Windows moves at most an unsigned int of bytes a call.
constexpr std::size_t largestCall = std::size_t{1} << 30;

// The cap keeps the cast to unsigned from losing high bits; a larger request just comes back
// short.
long long readSome(int descriptor, char* buffer, std::size_t size)
{
    return _read(descriptor, buffer, static_cast<unsigned>(std::min(size, largestCall)));
}

// A capped write reports fewer bytes than given, and FileDescriptorSink::write sends the rest in
// its next turn.
long long writeSome(int descriptor, const char* bytes, std::size_t size)
{
    return _write(descriptor, bytes, static_cast<unsigned>(std::min(size, largestCall)));
}

#else

long long readSome(int descriptor, char* buffer, std::size_t size) { return ::read(descriptor, buffer, size); }

long long writeSome(int descriptor, const char* bytes, std::size_t size) { return ::write(descriptor, bytes, size); }

#endif

}  // namespace

ReadResult FileDescriptorSource::read(char* buffer, std::size_t size)
{
    for (;;) {
        const long long got = readSome(descriptor_, buffer, size);
        // Zero passes through as bytes 0 with error 0, the end of the input.
        if (got >= 0)
            return {static_cast<std::size_t>(got), 0};
        // EINTR means a signal came before any byte was read, so the same read is tried again.
        if (errno != EINTR)
            return {0, errno};
    }
}

ReadResult MemorySource::read(char* buffer, std::size_t size)
{
    // Five bytes with a pieceSize_ of 2 come out as 2, 2 and 1; after that count is 0, which reads
    // as the end.
    const std::size_t count = std::min({size, pieceSize_, bytes_.size()});
    std::memcpy(buffer, bytes_.data(), count);
    bytes_.remove_prefix(count);
    return {count, 0};
}

ReadResult ReplayingSource::read(char* buffer, std::size_t size)
{
    // With finished_ set, each further call repeats the same end or error and leaves rest_ alone.
    if (handedOut_ == readAhead_.size())
        return finished_ ? ReadResult{0, error_} : rest_.read(buffer, size);
    // Only kept bytes are given here, even if the buffer has room: reading on from rest_ could
    // block or fail with bytes already copied.
    const std::size_t count = std::min(size, readAhead_.size() - handedOut_);
    std::memcpy(buffer, readAhead_.data() + handedOut_, count);
    handedOut_ += count;
    return {count, 0};
}

int FileDescriptorSink::write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const long long written = writeSome(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)  // no progress and no error: give up rather than spin
            return EIO;
        // Of 10 bytes with 4 taken, the last 6 remain for the next turn.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// The numbers are errno values, which the generic category words; on Windows the system category
// would take them for Windows error codes.
std::string systemErrorText(int error) { return std::generic_category().message(error); }

}  // namespace brevina::cli
