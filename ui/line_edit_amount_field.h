// SPDX-License-Identifier: MIT
// One of the calculator's two amount fields (brevina::AmountField) made of an
// AmountLineEdit: the text as UTF-8, writes that keep the field's contract,
// and the field's change, key-press and exit handlers, all bound here.
//
// Qt's QLineEdit::setText always clears the selection, moves the caret to the
// end and forgets the undo history, even when the text does not change. The
// calculator relies on an equal write doing nothing at all and on an unequal
// write leaving the caret at the start, so setText() compares first and
// places the caret itself. The line edit itself stays a plain QLineEdit.
//
// The calculator never writes more than the line edit's maximum length
// (AmountLineEdit::maximumLength): its writes are cleaned or remembered texts
// of the field itself and converted amounts of under 5000 characters.
#pragma once

#include <QMetaObject>

#include <functional>
#include <string>

#include "fields/amount_field.h"

class AmountLineEdit;

class LineEditAmountField final : public brevina::AmountField {
public:
    // The line edit must outlive the field.
    explicit LineEditAmountField(AmountLineEdit& lineEdit);
    ~LineEditAmountField() override;
    LineEditAmountField(const LineEditAmountField&) = delete;
    LineEditAmountField& operator=(const LineEditAmountField&) = delete;

    // The change handler runs after every change of the text: a write through
    // setText() or a user edit (typing, backspace, delete, paste, cut, undo).
    // The key-press and exit handlers go to the line edit, which runs them
    // (AmountLineEdit::setKeyPressHandler, setExitHandler).
    void bindHandlers(brevina::FieldHandlers handlers);
    // Drops all three, so that nothing runs while the window dies.
    void unbindHandlers();

    // brevina::AmountField
    std::string text() const override;
    void setText(const std::string& text) override;
    bool focused() const override;

private:
    void runChangeHandler();

    AmountLineEdit& lineEdit_;
    std::function<void()> changeHandler_;
    QMetaObject::Connection userEdits_;
};
