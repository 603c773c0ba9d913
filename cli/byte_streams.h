// SPDX-License-Identifier: MIT
// Where brevina-convert reads and writes bytes: file descriptors in the
// program, streams of their own in the tests. Every failure carries the
// system's error number, so that a message can name it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brevina::cli {

struct ReadResult {
    std::size_t bytes = 0;  // 0 with error 0: the end of the input
    int error = 0;  // errno of a failed read
};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads at most `size` bytes into `buffer`; blocks until some are there.
    virtual ReadResult read(char* buffer, std::size_t size) = 0;
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes all of `bytes`; gives 0, or the errno of the write that failed.
    virtual int write(std::string_view bytes) = 0;
};

class FileDescriptorSource final : public ByteSource {
public:
    explicit FileDescriptorSource(int descriptor) : descriptor_(descriptor) { }
    ReadResult read(char* buffer, std::size_t size) override;

private:
    int descriptor_;
};

// A write the kernel takes only in part is continued; a signal that
// interrupts a write before any byte went out is retried.
class FileDescriptorSink final : public ByteSink {
public:
    explicit FileDescriptorSink(int descriptor) : descriptor_(descriptor) { }
    int write(std::string_view bytes) override;

private:
    int descriptor_;
};

// The system's text for an errno, such as "No space left on device".
std::string systemErrorText(int error);

}  // namespace brevina::cli
