// SPDX-License-Identifier: MIT
// Streams of the tests' own for brevina-convert: input handed out in small
// pieces that may end in a failed read, or cut at chosen places, and output
// that keeps every write apart and may fail from a chosen write on.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "streams/byte_streams.h"

class PieceSource final : public brevina::cli::ByteSource {
public:
    // Hands out `bytes` at most `pieceSize` at a time, then fails with
    // `failure` (an errno) or, when it is 0, ends.
    explicit PieceSource(QByteArray bytes, std::size_t pieceSize = 7, int failure = 0)
        : bytes_(std::move(bytes)),
          pieceSize_(pieceSize),
          failure_(failure)
    { }

    brevina::cli::ReadResult read(char* buffer, std::size_t size) override
    {
        ++reads;
        const std::size_t left = static_cast<std::size_t>(bytes_.size()) - at_;
        if (left == 0)
            return {0, failure_};
        const std::size_t count = std::min({size, pieceSize_, left});
        std::memcpy(buffer, bytes_.constData() + at_, count);
        at_ += count;
        return {count, 0};
    }

    std::size_t reads = 0;

private:
    QByteArray bytes_;
    std::size_t pieceSize_;
    int failure_;
    std::size_t at_ = 0;
};

// Hands out `bytes` in the pieces that `splits` (ascending places) cut them
// into, then ends: a read boundary exactly where a test wants it.
class SplitSource final : public brevina::cli::ByteSource {
public:
    SplitSource(QByteArray bytes, std::vector<std::size_t> splits)
        : bytes_(std::move(bytes)),
          splits_(std::move(splits))
    { }

    brevina::cli::ReadResult read(char* buffer, std::size_t size) override
    {
        const std::size_t length = static_cast<std::size_t>(bytes_.size());
        while (next_ < splits_.size() && splits_[next_] <= at_)
            ++next_;
        const std::size_t pieceEnd = next_ < splits_.size() ? std::min(splits_[next_], length) : length;
        const std::size_t count = std::min(size, pieceEnd - at_);
        std::memcpy(buffer, bytes_.constData() + at_, count);
        at_ += count;
        return {count, 0};
    }

private:
    QByteArray bytes_;
    std::vector<std::size_t> splits_;
    std::size_t next_ = 0;
    std::size_t at_ = 0;
};

class RecordingSink final : public brevina::cli::ByteSink {
public:
    // Every write from number `failingWrite` (from 1) on fails with `failure`.
    explicit RecordingSink(std::size_t failingWrite = 0, int failure = 0)
        : failingWrite_(failingWrite),
          failure_(failure)
    { }

    int write(std::string_view bytes) override
    {
        if (failingWrite_ != 0 && writes.size() + 1 >= failingWrite_)
            return failure_;
        writes.emplace_back(bytes);
        return 0;
    }

    QByteArray all() const
    {
        QByteArray joined;
        for (const std::string& write : writes)
            joined.append(write.data(), static_cast<qsizetype>(write.size()));
        return joined;
    }

    std::vector<std::string> writes;

private:
    std::size_t failingWrite_;
    int failure_;
};
