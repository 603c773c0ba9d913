// SPDX-License-Identifier: MIT
#include "streams/output_buffers.h"

namespace brevina::cli {

// Gathers small pieces into larger writes to a sink. Both buffers flush first when a piece would
// not fit and pass an oversized one straight on, so the order of the bytes is kept. The last bytes
// go out only if the caller calls flush() at the end, as no destructor does it.
OutputBuffer::OutputBuffer(ByteSink& sink, std::size_t capacity) : sink_(sink), capacity_(capacity)
{
    buffer_.reserve(capacity_);
}

void OutputBuffer::append(std::string_view bytes)
{
    if (buffer_.size() + bytes.size() > capacity_)
        flush();
    if (error_ != 0)
        return;
    // A piece larger than the whole buffer goes out as it is, without a copy.
    if (bytes.size() > capacity_) {
        error_ = sink_.write(bytes);
        return;
    }
    buffer_.append(bytes);
}

void OutputBuffer::append(char byte)
{
    if (buffer_.size() == capacity_)
        flush();
    if (error_ == 0)
        buffer_.push_back(byte);
}

bool OutputBuffer::flush()
{
    if (error_ == 0 && !buffer_.empty())
        error_ = sink_.write(buffer_);
    // Emptied after a failed write too: those bytes are dropped, and the buffer stays within its
    // capacity.
    buffer_.clear();
    return error_ == 0;
}

void MessageBuffer::add(std::string_view message)
{
    if (buffer_.size() + message.size() > atomicWriteSize)
        flush();
    if (message.size() > atomicWriteSize) {
        writeOut(message);
        return;
    }
    buffer_.append(message);
}

bool MessageBuffer::flush()
{
    if (!buffer_.empty())
        writeOut(buffer_);
    buffer_.clear();
    return error_ == 0;
}

void MessageBuffer::writeOut(std::string_view bytes)
{
    if (error_ == 0)
        error_ = sink_.write(bytes);
}

}  // namespace brevina::cli
