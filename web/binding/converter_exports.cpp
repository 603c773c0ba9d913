// SPDX-License-Identifier: MIT
// brevina-convert in the page's price-list worker: the converter's own
// program (runConverter), with its standard input the chosen file and its
// standard output and error handed to the worker.
#include <cerrno>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converter_imports.h"
#include "session/converter_program.h"
#include "streams/byte_streams.h"

namespace {

using brevina::cli::ByteSink;
using brevina::cli::ByteSource;
using brevina::cli::ReadResult;

class ChosenFile final : public ByteSource {
public:
    ReadResult read(char* buffer, std::size_t size) override
    {
        const int got = brevina_file_read(buffer, size);
        if (got < 0) {
            return {0, EIO};
        }
        return {static_cast<std::size_t>(got), 0};
    }
};

class WorkerStream final : public ByteSink {
public:
    explicit WorkerStream(int stream) : stream_(stream) { }

    int write(std::string_view bytes) override { return brevina_file_write(stream_, bytes.data(), bytes.size()); }

private:
    int stream_;
};

// The arguments, each ended by a NUL, as the page joins them.
std::vector<const char*> splitArguments(const std::string& joined)
{
    std::vector<const char*> arguments;
    for (std::size_t start = 0; start < joined.size(); start = joined.find('\0', start) + 1) {
        arguments.push_back(joined.data() + start);
    }
    return arguments;
}

}  // namespace

extern "C" {

// Runs brevina-convert with the arguments in `joined` (each ended by a NUL,
// without the program name); returns its exit status.
int brevina_convert(const char* joined, std::size_t size)
{
    const std::string arguments(joined, size);
    const std::vector<const char*> argumentVector = splitArguments(arguments);
    ChosenFile in;
    WorkerStream out(1);
    WorkerStream err(2);
    return brevina::cli::runConverter(std::span<const char* const>(argumentVector), in, out, err);
}
}
