// SPDX-License-Identifier: MIT
// What the calculator needs of each of its two amount fields. The window binds
// its line edits to this; the tests, fuzzers and benchmarks use an in-memory
// field (tests/memory_window/memory_field.h).
#pragma once

#include <functional>
#include <string>

namespace brevina {

class AmountField {
public:
    virtual ~AmountField() = default;

    // The text exactly as shown (UTF-8), read afresh each time, not trimmed.
    virtual std::string text() const = 0;

    // If `text` equals the current text character for character, nothing at
    // all happens: no change handler, caret and selection untouched.
    // Otherwise the whole text is replaced, the caret goes to the start with
    // nothing selected, and the field's change handler runs once, before this
    // returns. That handler may write this field or the other one again.
    virtual void setText(const std::string& text) = 0;

    // True only for the field that holds the keyboard focus.
    virtual bool focused() const = 0;
};

// What runs on each of a field's three events. The owner of a field binds
// all three in one call, so that no field has one handler without the others.
struct FieldHandlers {
    // After every change of the text, by the user or by a write.
    std::function<void()> change;
    // Before a typed character is inserted; it may replace the character.
    std::function<void(char32_t& key)> keyPress;
    // When the focus moves from this field to another control of the window.
    std::function<void()> exit;
};

}  // namespace brevina
