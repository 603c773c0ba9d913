// SPDX-License-Identifier: MIT
// An amount field held in memory, for the tests, the fuzzers and the
// benchmarks: it keeps the write contract of AmountField exactly and offers the
// edits a user makes in a line edit (typing, pasting, deleting, selecting) and
// the focus moves between two fields.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "fields/amount_field.h"

namespace brevina {

class MemoryField final : public AmountField {
public:
    using ChangeHandler = std::function<void()>;
    using KeyPressHandler = std::function<void(char32_t& key)>;
    using ExitHandler = std::function<void()>;

    void onChange(ChangeHandler handler) { changeHandler_ = std::move(handler); }
    void onKeyPress(KeyPressHandler handler) { keyPressHandler_ = std::move(handler); }
    void onExit(ExitHandler handler) { exitHandler_ = std::move(handler); }
    void bindHandlers(FieldHandlers handlers)
    {
        onChange(std::move(handlers.change));
        onKeyPress(std::move(handlers.keyPress));
        onExit(std::move(handlers.exit));
    }

    std::string text() const override { return text_; }
    const std::string& textRef() const { return text_; }
    void setText(const std::string& text) override;
    bool focused() const override { return focused_; }

    // Puts a text in place the way a form creates its fields: no handler runs.
    // The caret goes to the start with nothing selected.
    void load(std::string text);

    // Caret and selection, as byte offsets into the UTF-8 text; the caret
    // stands at the end of the selection.
    std::size_t selectionStart() const { return selectionStart_; }
    std::size_t selectionLength() const { return selectionLength_; }
    std::size_t caret() const { return selectionStart_ + selectionLength_; }
    void select(std::size_t start, std::size_t length);
    void selectAll() { select(0, text_.size()); }
    void placeCaret(std::size_t position) { select(position, 0); }

    // User edits. Each changes the text first and then runs the change
    // handler once; an edit that finds nothing to do runs nothing.
    void type(char32_t key);  // passes the key-press handler first
    void paste(std::string_view text);  // replaces the selection, no key-press
    void backspace();
    void deleteForward();

    // Focus moves between the fields of one window: the exit handler of the
    // field being left runs before anything happens in the field entered.
    // Tab selects the entered field's whole text; a click places the caret.
    friend void tabInto(MemoryField& left, MemoryField& entered);
    friend void clickInto(MemoryField& left, MemoryField& entered, std::size_t caret);
    // The focus given or taken without a move between the fields (a window
    // being shown, or the whole window losing the focus): no handler runs.
    void setFocused(bool focused) { focused_ = focused; }

private:
    void replaceSelection(std::string_view replacement);
    void runChangeHandler();
    void leaveFor(MemoryField& entered);

    std::string text_;
    std::size_t selectionStart_ = 0;
    std::size_t selectionLength_ = 0;
    bool focused_ = false;
    ChangeHandler changeHandler_;
    KeyPressHandler keyPressHandler_;
    ExitHandler exitHandler_;
};

void tabInto(MemoryField& left, MemoryField& entered);
void clickInto(MemoryField& left, MemoryField& entered, std::size_t caret);

}  // namespace brevina
