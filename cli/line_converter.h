// One amount converted the way the calculator's window converts it.
#pragma once

#include <string>
#include <string_view>

#include "command_line.h"
#include "memory_window.h"

namespace brevina::cli {

struct LineResult {
    enum class Outcome {
        Converted,  // text holds the other field's amount
        Empty,      // the amount was empty, and so is text
        Rejected,   // the field did not accept the amount; text is empty
        Overflow,   // the amount exceeds the number range; text is empty
    };
    Outcome outcome = Outcome::Empty;
    std::string_view text;  // valid until the next convert()
};

class LineConverter {
public:
    explicit LineConverter(ConvertOptions options);

    // Pastes `amount` into the source field of a freshly started window (for
    // euros, after Tab has moved the focus there and selected its text) and
    // gives what the other field shows then.
    LineResult convert(std::string_view amount);

private:
    ConvertOptions options_;
    bool overflowed_ = false;
    // One window restarted for every amount: building a new one per line
    // would cost more than the conversion.
    MemoryWindow window_;
};

}  // namespace brevina::cli
