/*
 * Keeps an edit field's text, selection and focus in memory and runs its handlers as edits happen.
 * Typing, pasting and both deletions meet in replaceSelection, which changes the text, places the
 * caret and runs the change handler last. Offsets count UTF-8 bytes, so the deletions widen an
 * empty selection to a whole character first. Moving the focus runs the exit handler of the field
 * being left.
 */
#include "memory_field.h"

#include <algorithm>
#include <utility>

namespace brevina {

namespace {

constexpr unsigned char utf8ContinuationMask = 0xC0;
constexpr unsigned char utf8ContinuationBits = 0x80;

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & utf8ContinuationMask) == utf8ContinuationBits;
}

// The UTF-8 bytes of one character (1 to 4 bytes, by the size of the code point).
std::string utf8Of(char32_t key)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); };
    if (key < 0x80) {
        return {byte(key)};
    }
    if (key < 0x800) {
        return {byte(0xC0 | (key >> 6)), byte(0x80 | (key & 0x3F))};
    }
    if (key < 0x10000) {
        return {byte(0xE0 | (key >> 12)), byte(0x80 | ((key >> 6) & 0x3F)), byte(0x80 | (key & 0x3F))};
    }
    return {byte(0xF0 | (key >> 18)), byte(0x80 | ((key >> 12) & 0x3F)),
            byte(0x80 | ((key >> 6) & 0x3F)), byte(0x80 | (key & 0x3F))};
}

}  // namespace

// An equal text returns before the handler, so handlers that write the same text back do not
// trigger each other endlessly.
void MemoryField::setText(const std::string& text)
{
    if (text == text_) {
        return;
    }
    text_ = text;
    select(0, 0);
    runChangeHandler();
}

void MemoryField::load(std::string text)
{
    text_ = std::move(text);
    select(0, 0);
}

void MemoryField::select(std::size_t start, std::size_t length)
{
    // The start is clamped first so that the subtraction below cannot wrap: on 5 bytes, select(3,
    // 10) gives start 3, length 2.
    selectionStart_ = std::min(start, text_.size());
    selectionLength_ = std::min(length, text_.size() - selectionStart_);
}

void MemoryField::type(char32_t key)
{
    // Runs before the encoding, so a key the handler replaces is inserted in its new form.
    if (keyPressHandler_) {
        keyPressHandler_(key);
    }
    replaceSelection(utf8Of(key));
}

void MemoryField::paste(std::string_view text)
{
    if (text.empty() && selectionLength_ == 0) {
        return;
    }
    replaceSelection(text);
}

void MemoryField::backspace()
{
    if (selectionLength_ == 0) {
        if (selectionStart_ == 0) {
            return;
        }
        std::size_t start = selectionStart_ - 1;
        // For the euro sign, E2 82 AC, with the caret at 3, this steps from 2 to 0.
        while (start > 0 && isContinuationByte(text_[start])) {
            --start;
        }
        select(start, selectionStart_ - start);
    }
    replaceSelection({});
}

void MemoryField::deleteForward()
{
    if (selectionLength_ == 0) {
        if (selectionStart_ == text_.size()) {
            return;
        }
        std::size_t end = selectionStart_ + 1;
        while (end < text_.size() && isContinuationByte(text_[end])) {
            ++end;
        }
        select(selectionStart_, end - selectionStart_);
    }
    replaceSelection({});
}

void MemoryField::replaceSelection(std::string_view replacement)
{
    text_.replace(selectionStart_, selectionLength_, replacement);
    // Must precede the change handler: a handler that calls setText resets the caret, and that
    // later position has to stand.
    select(selectionStart_ + replacement.size(), 0);
    runChangeHandler();
}

void MemoryField::runChangeHandler()
{
    if (changeHandler_) {
        changeHandler_();
    }
}

void MemoryField::leaveFor(MemoryField& entered)
{
    // A click into the field that has the focus only moves the caret.
    if (&entered == this) {
        return;
    }
    // The exit handler still finds this field focused.
    if (exitHandler_) {
        exitHandler_();
    }
    focused_ = false;
    entered.focused_ = true;
}

void tabInto(MemoryField& left, MemoryField& entered)
{
    left.leaveFor(entered);
    entered.selectAll();
}

void clickInto(MemoryField& left, MemoryField& entered, std::size_t caret)
{
    left.leaveFor(entered);
    entered.placeCaret(caret);
}

}  // namespace brevina
