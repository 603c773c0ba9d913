// A borderless line edit that is one of the calculator's two amount fields.
//
// Qt's QLineEdit::setText always clears the selection, moves the caret to the
// end and forgets the undo history, even when the text does not change. The
// calculator relies on an equal write doing nothing at all and on an unequal
// write leaving the caret at the start, so setText() compares first and
// places the caret itself.
//
// A field holds at most maximumLength characters, far more than any amount
// the calculator can convert (the largest has under 5000): a longer paste or
// drop keeps only as much of its beginning as fits, in whole characters, so
// that neither laying out nor painting a huge text can stall the window.
#pragma once

#include <QLineEdit>

#include <functional>

#include "amount_field.h"

class AmountLineEdit : public QLineEdit, public brevina::AmountField {
    Q_OBJECT

public:
    using ChangeHandler = std::function<void()>;
    using KeyPressHandler = std::function<void(char32_t& key)>;
    using ExitHandler = std::function<void()>;

    // In UTF-16 code units, as QLineEdit counts them.
    static constexpr int maximumLength = 16384;

    // The initial text is set before any handler is bound, so it runs none.
    AmountLineEdit(const QString& initialText, QWidget* parent);

    // Runs after every change of the text: a write through setText() or a
    // user edit (typing, backspace, delete, paste, cut, undo).
    void setChangeHandler(ChangeHandler handler);
    // Sees every typed character before it is inserted and may replace it.
    // Pasted text does not pass it.
    void setKeyPressHandler(KeyPressHandler handler);
    // Runs when the keyboard focus moves to another control of this window,
    // not when the window loses the focus or a menu opens.
    void setExitHandler(ExitHandler handler);
    // Drops all three handlers, so that nothing runs while the window dies.
    void unbindHandlers();

    // brevina::AmountField
    std::string text() const override;
    void setText(const std::string& text) override;
    bool focused() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void runChangeHandler();
    // The typed text with each character passed through the key-press handler.
    QString keyPressHandled(const QString& typed) const;

    ChangeHandler changeHandler_;
    KeyPressHandler keyPressHandler_;
    ExitHandler exitHandler_;
};
