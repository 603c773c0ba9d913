// SPDX-License-Identifier: MIT
// streams/: where bytes come from and go to: descriptors and files (the
// output named only once it is whole on the disk), the transcoding and
// converting streams stacked on them, and the output's buffers.
//
// Where brevina-convert reads and writes bytes: file descriptors in the
// program, streams of their own in the tests. Every failure carries the
// system's error number, so that a message can name it.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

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
    // The file descriptor read from, or -1 when there is none.
    virtual int descriptor() const { return -1; }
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
    int descriptor() const override { return descriptor_; }

private:
    int descriptor_;
};

// Bytes already in memory, handed out as an input's, at most `pieceSize` at
// a time (small pieces make records cross the reads).
class MemorySource final : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes, std::size_t pieceSize = std::numeric_limits<std::size_t>::max())
        : bytes_(bytes),
          pieceSize_(pieceSize)
    { }
    ReadResult read(char* buffer, std::size_t size) override;

private:
    std::string_view bytes_;
    std::size_t pieceSize_;
};

// The bytes read ahead from a source, handed out again before the rest of
// it: a look at the start of the input that loses nothing. When the reads
// ahead met the end of the input or a failure (`finished`), that is what
// follows the bytes, without another read.
class ReplayingSource final : public ByteSource {
public:
    ReplayingSource(ByteSource& rest, std::string readAhead, bool finished, int error)
        : rest_(rest),
          readAhead_(std::move(readAhead)),
          finished_(finished),
          error_(error)
    { }
    ReadResult read(char* buffer, std::size_t size) override;
    int descriptor() const override { return rest_.descriptor(); }

private:
    ByteSource& rest_;
    std::string readAhead_;
    std::size_t handedOut_ = 0;
    bool finished_;
    int error_;
};

// Every write kept in memory, in `text`.
class MemorySink final : public ByteSink {
public:
    int write(std::string_view bytes) override
    {
        text.append(bytes);
        return 0;
    }
    std::string text;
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
