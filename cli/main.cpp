// SPDX-License-Identifier: MIT
#include <cstdio>
#include <span>

#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>

#include <cerrno>
#endif

#include "session/converter_program.h"
#include "session/translation.h"
#include "streams/byte_streams.h"

namespace {

// A standard stream closed when the program starts keeps its number, taken
// by /dev/null opened the wrong way round, so that it fails as a closed one
// does (EBADF): else the first file opened would get that number, and the
// messages would be written into the output file.
void holdClosedStandardStreams()
{
#ifndef _WIN32
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", (descriptor == 0 ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    }
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    holdClosedStandardStreams();
    brevina::cli::useTranslations(argc > 0 ? argv[0] : nullptr);
#ifdef _WIN32
    // Bytes as they are: in text mode the C run-time of Windows would turn
    // every LF written into CRLF (and CRLF into CR CR LF) and stop reading
    // at a Ctrl+Z byte.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
    // Descriptors 0, 1 and 2 on every system.
    brevina::cli::FileDescriptorSource in(0);
    brevina::cli::FileDescriptorSink out(1);
    brevina::cli::FileDescriptorSink err(2);
    return brevina::cli::runConverter(arguments, in, out, err);
}
