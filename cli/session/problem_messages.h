// SPDX-License-Identifier: MIT
// The command line's words for the problem records (problem_records.h): one
// message per problem on standard error, at most messageLimit of them about
// single records, and the closing count.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "session/problem_records.h"
#include "streams/output_buffers.h"

namespace brevina::cli {

class ProblemMessages final : public ProblemListener {
public:
    explicit ProblemMessages(MessageBuffer& messages) : messages_(messages) { }

    void problem(const Problem& problem) override;
    void summary(const RunSummary& summary) override;

    // Messages about single records beyond this many are left out; the one
    // about the input's encoding is never left out.
    static constexpr std::size_t messageLimit = 100;

private:
    void addRule(const ConversionRule& rule);
    void addTotals(const RunTotals& totals, ConversionDirection direction);
    // Adds "brevina-convert: ", `text` and a line end.
    void add(std::string_view text);

    MessageBuffer& messages_;
    std::string message_;
    std::size_t recordMessages_ = 0;
};

}  // namespace brevina::cli
