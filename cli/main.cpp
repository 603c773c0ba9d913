// SPDX-License-Identifier: MIT
#include <cstdio>
#include <span>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "byte_streams.h"
#include "converter_program.h"

int main(int argc, char** argv)
{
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
