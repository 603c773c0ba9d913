// SPDX-License-Identifier: MIT
#include "memory_field.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brevina {

namespace {

// Edits UTF-8 text by byte offsets. Typing, pasting and deleting all end in replaceSelection,
// which splices the bytes, puts the caret after them and then notifies the change handler; a
// delete first widens an empty selection to one whole character. Loading or setting a text resets
// the selection, since the old offsets may lie past its end.
constexpr unsigned char utf8ContinuationMask = 0xC0;
constexpr unsigned char utf8ContinuationBits = 0x80;

bool isContinuationByte(char c)
{
    // In the euro sign, E2 82 AC, 0x82 & 0xC0 gives 0x80, a continuation byte; 0xE2 gives 0xC0, a
    // lead byte.
    return (static_cast<unsigned char>(c) & utf8ContinuationMask) == utf8ContinuationBits;
}

// The UTF-8 bytes of one character: 1 to 4 bytes, by the size of the code
// point. Kept in place rather than in a string, as typing runs on every key.
class Utf8Character {
public:
    explicit Utf8Character(char32_t key)
    {
        if (key < 0x80) {
            put(key);
        } else if (key < 0x800) {
            put(0xC0 | (key >> 6));
            put(0x80 | (key & 0x3F));
        } else if (key < 0x10000) {
            put(0xE0 | (key >> 12));
            put(0x80 | ((key >> 6) & 0x3F));
            put(0x80 | (key & 0x3F));
        } else {
            put(0xF0 | (key >> 18));
            put(0x80 | ((key >> 12) & 0x3F));
            put(0x80 | ((key >> 6) & 0x3F));
            put(0x80 | (key & 0x3F));
        }
    }

    std::string_view bytes() const { return {bytes_.data(), size_}; }

private:
    void put(char32_t bits) { bytes_[size_++] = static_cast<char>(static_cast<unsigned char>(bits)); }

    std::array<char, 4> bytes_{};
    std::size_t size_ = 0;
};

}  // namespace

void MemoryField::setText(const std::string& text)
{
    // Writing back an equal text keeps the caret and runs no handler.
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
    // Clamping the start first keeps the subtraction from wrapping: select(2, 9) on "abc" gives
    // start 2, length 1.
    selectionStart_ = std::min(start, text_.size());
    selectionLength_ = std::min(length, text_.size() - selectionStart_);
}

void MemoryField::type(char32_t key)
{
    if (keyPressHandler_) {
        keyPressHandler_(key);
    }
    // The handler may have replaced the key through its reference; the temporary lives until the
    // call reading its bytes returns.
    replaceSelection(Utf8Character(key).bytes());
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
        // With "a€" and the caret at 4, start steps from 3 over two continuation bytes to 1, so
        // three bytes are selected.
        std::size_t start = selectionStart_ - 1;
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
    // Set before the handler runs, so a setText made inside the handler has the last word on the
    // caret.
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
    // The focus flags change only afterwards, so the exit handler sees them as they were.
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
