// SPDX-License-Identifier: MIT
// One of the calculator's two amount fields as an <input> of the page: the
// text lives in the input, where the browser edits it; this object reads and
// writes it through the page's adapter and runs the field's change handler
// after every change, as brevina::AmountField requires.
#pragma once

#include <functional>
#include <string>

#include "fields/amount_field.h"

namespace brevina::web {

class PageAmountField final : public AmountField {
public:
    using ChangeHandler = std::function<void()>;

    // `pageNumber` names the input to the page: 0 crowns, 1 euros.
    explicit PageAmountField(int pageNumber) : pageNumber_(pageNumber) { }

    void onChange(ChangeHandler handler) { changeHandler_ = std::move(handler); }

    // brevina::AmountField
    std::string text() const override;
    void setText(const std::string& text) override;
    bool focused() const override;

    // The user changed the text in the browser.
    void runChangeHandler();

private:
    int pageNumber_;
    ChangeHandler changeHandler_;
};

// Where the page puts a text it is asked to read: one buffer, as only one
// text is read at a time.
std::string& textBeingRead();

}  // namespace brevina::web
