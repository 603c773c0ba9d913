// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <span>

#include "byte_streams.h"
#include "converter_program.h"

int main(int argc, char** argv)
{
    const std::span<const char* const> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
    brevina::cli::FileDescriptorSource in(STDIN_FILENO);
    brevina::cli::FileDescriptorSink out(STDOUT_FILENO);
    brevina::cli::FileDescriptorSink err(STDERR_FILENO);
    return brevina::cli::runConverter(arguments, in, out, err);
}
