// SPDX-License-Identifier: MIT
#include "byte_streams.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace brevina::cli {

// Moves bytes over POSIX descriptors and hands failures back as errno values. A read returns after
// one successful call, perhaps with fewer bytes than asked, while a write loops until all are out;
// both start again after EINTR.
ReadResult FileDescriptorSource::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(descriptor_, buffer, size);
        if (got >= 0)
            return {static_cast<std::size_t>(got), 0};
        if (errno != EINTR)
            return {0, errno};
    }
}

int FileDescriptorSink::write(std::string_view bytes)
{
    // Empty input makes no system call and gives 0.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)  // no progress and no error: give up rather than spin
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::string systemErrorText(int error) { return std::generic_category().message(error); }

}  // namespace brevina::cli
