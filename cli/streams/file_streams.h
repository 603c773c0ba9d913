// SPDX-License-Identifier: MIT
// The files brevina-convert reads and writes with --input and --output. The
// output goes to a temporary file in the same folder and takes the output's
// name only once all of it is written and on the disk: a failure never
// leaves half a file, nor touches a file that was there before. On POSIX
// systems an output that is a symbolic link replaces the file it leads to,
// and one that is neither a file nor a folder (a device, a pipe) is written
// in place.
#pragma once

#include <optional>
#include <string>

#include "streams/byte_streams.h"

namespace brevina::cli {

struct OpenedFile {
    int descriptor = -1;
    int error = 0;  // errno when it could not be opened
};

// Opens `path` for reading, in binary mode where the system has another.
OpenedFile openInputFile(const std::string& path);
void closeFile(int descriptor);

// Whether `path` names an existing file that is the one open as `descriptor`
// (by its device and number, so that another name or a link counts too).
bool isSameFile(int descriptor, const std::string& path);
// Whether `path` names an existing file (not a folder).
bool isExistingFile(const std::string& path);

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile() { discard(); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the temporary file for `path`; gives 0 or the errno.
    int create(const std::string& path);
    ByteSink& sink() { return *sink_; }
    // Writes the file through to the disk and gives it its name; 0 or the errno.
    int commit();
    // Removes the temporary file; `path` stays as it was.
    void discard();

private:
    // Writes to `path_` itself, which is no regular file.
    int openInPlace();

    std::string path_;
    std::string temporary_;
    int descriptor_ = -1;
    std::optional<FileDescriptorSink> sink_;
};

}  // namespace brevina::cli
