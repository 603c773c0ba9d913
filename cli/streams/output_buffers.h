// SPDX-License-Identifier: MIT
// The two outputs of brevina-convert, buffered so that a long price list
// costs few system calls. The first failed write is kept and every later
// write is dropped: the program ends with a message naming the error.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "streams/byte_streams.h"

namespace brevina::cli {

// Standard output: the converted lines, written in large blocks.
class OutputBuffer {
public:
    explicit OutputBuffer(ByteSink& sink, std::size_t capacity = defaultCapacity);

    void append(std::string_view bytes);
    void append(char byte);
    // Writes what is buffered; false once any write has failed.
    bool flush();
    // The errno of the first failed write, or 0.
    int error() const { return error_; }

    static constexpr std::size_t defaultCapacity = 64 * 1024;

private:
    ByteSink& sink_;
    std::string buffer_;
    std::size_t capacity_;
    int error_ = 0;
};

// Standard error: whole messages only. Several messages may go out in one
// write, but a message is never split between two, and a write is never
// longer than the size a pipe takes at once (PIPE_BUF on Linux): the lines
// of several programs writing to one log or pipe never mix.
class MessageBuffer {
public:
    explicit MessageBuffer(ByteSink& sink) : sink_(sink) { }

    // `message` ends with its line end.
    void add(std::string_view message);
    bool flush();
    int error() const { return error_; }

    static constexpr std::size_t atomicWriteSize = 4096;

private:
    void writeOut(std::string_view bytes);

    ByteSink& sink_;
    std::string buffer_;
    int error_ = 0;
};

}  // namespace brevina::cli
