// SPDX-License-Identifier: MIT
#include "problem_messages.h"

#include "message_text.h"

namespace brevina::cli {

namespace {

// Writes each problem of a conversion, and the closing count, as text that begins with the
// program's name. Every message is put together in the one buffer message_, which is cleared,
// filled piece by piece and handed to messages_ by finishMessage, so one message must be finished
// before the next is begun. The count recordMessages_ carries over from call to call and decides
// when problems stop getting messages of their own. The summary takes its numbers from RunSummary
// instead, so messages left out do not lower it.
constexpr std::string_view programName = "brevina-convert";

// What the closing count counts.
std::string_view unitsOf(RecordSource source)
{
    switch (source) {
    case RecordSource::Arguments: return "arguments";
    case RecordSource::Lines: return "lines";
    case RecordSource::Records: return "records";
    }
    return "lines";
}

}  // namespace

// Example: brevina-convert: line 4, column 2: not an amount: "1e3"
void ProblemMessages::startMessage(const Problem& problem)
{
    message_.clear();
    message_.append(programName).append(": ");
    if (problem.source == RecordSource::Arguments)
        message_.append("argument ").append(std::to_string(problem.record));
    else
        message_.append("line ").append(std::to_string(problem.line));
    if (problem.column != 0)
        message_.append(", column ").append(std::to_string(problem.column));
    message_.append(": ");
}

void ProblemMessages::finishMessage()
{
    message_.append("\n");
    messages_.add(message_);
}

void ProblemMessages::problem(const Problem& problem)
{
    // Handled before the counter, so this message appears even when the limit is used up and takes
    // no place from the others.
    if (problem.kind == ProblemKind::NotUtf8) {
        startMessage(problem);
        message_.append("not UTF-8; if the file is in Windows-1250, as spreadsheets on Windows write it, give ");
        message_.append(problem.remedy.option).append(" ").append(problem.remedy.value);
        finishMessage();
        return;
    }
    if (++recordMessages_ > messageLimit) {
        // Were messageLimit 3, problems 1 to 3 would get their own message, the fourth this one
        // notice, and the fifth and later nothing.
        if (recordMessages_ == messageLimit + 1) {
            message_.clear();
            message_.append(programName).append(": more ").append(unitsOf(problem.source));
            message_.append(" were not converted; their messages are left out");
            finishMessage();
        }
        return;
    }
    startMessage(problem);
    switch (problem.kind) {
    case ProblemKind::NotAnAmount: message_.append("not an amount: "); break;
    case ProblemKind::Ambiguous: message_.append("ambiguous amount: "); break;
    case ProblemKind::BeyondRange: message_.append("beyond the number range: "); break;
    case ProblemKind::MissingField:
        message_.append("no column ").append(std::to_string(problem.field)).append(": ");
        break;
    case ProblemKind::NotUtf8: break;
    }
    appendQuoted(message_, problem.text);
    if (problem.kind == ProblemKind::Ambiguous)
        message_.append("; give --decimal-mark , if its \".\" groups thousands, or --decimal-mark . if it is decimal");
    finishMessage();
    // A second message for the same problem. It does not count towards the limit, and it is left
    // out together with the first.
    if (problem.remedy.option == "--input") {
        message_.clear();
        message_.append(programName).append(": ");
        appendQuoted(message_, problem.remedy.value);
        message_.append(" is a file; to convert the file, use --input FILE");
        finishMessage();
    }
}

void ProblemMessages::summary(const RunSummary& summary)
{
    const std::size_t notConverted = summary.notConvertedInAll();
    if (notConverted == 0)
        return;
    message_.clear();
    message_.append(programName).append(": ").append(std::to_string(notConverted)).append(" of ");
    message_.append(std::to_string(summary.read)).append(" ").append(unitsOf(summary.source));
    // The verb follows the number not converted, not the number read: "1 of 200 lines was", "2 of
    // 200 lines were".
    message_.append(notConverted == 1 ? " was" : " were").append(" not converted");
    finishMessage();
}

}  // namespace brevina::cli
