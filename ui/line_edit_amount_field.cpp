// SPDX-License-Identifier: MIT
#include "line_edit_amount_field.h"

#include <QObject>
#include <QString>

#include <utility>

#include "amount_line_edit.h"

LineEditAmountField::LineEditAmountField(AmountLineEdit& lineEdit) : lineEdit_(lineEdit)
{
    // User edits only: writes through setText() run the handler themselves,
    // after the caret has been placed.
    userEdits_ = QObject::connect(&lineEdit_, &QLineEdit::textEdited, [this] { runChangeHandler(); });
}

LineEditAmountField::~LineEditAmountField() { QObject::disconnect(userEdits_); }

void LineEditAmountField::bindHandlers(brevina::FieldHandlers handlers)
{
    changeHandler_ = std::move(handlers.change);
    lineEdit_.setKeyPressHandler(std::move(handlers.keyPress));
    lineEdit_.setExitHandler(std::move(handlers.exit));
}

void LineEditAmountField::unbindHandlers()
{
    changeHandler_ = nullptr;
    lineEdit_.unbindHandlers();
}

std::string LineEditAmountField::text() const { return lineEdit_.text().toStdString(); }

void LineEditAmountField::setText(const std::string& text)
{
    const QString newText = QString::fromStdString(text);
    if (newText == lineEdit_.text())
        return;
    lineEdit_.setText(newText);
    lineEdit_.setCursorPosition(0);  // also drops any selection
    runChangeHandler();
}

// The field that has the focus in its window, also while another window of
// the program (the about window) is active: a precision chosen there by key
// converts the amount the user was typing.
bool LineEditAmountField::focused() const { return lineEdit_.window()->focusWidget() == &lineEdit_; }

void LineEditAmountField::runChangeHandler()
{
    if (changeHandler_)
        changeHandler_();
}
