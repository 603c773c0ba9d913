// SPDX-License-Identifier: MIT
// One of the calculator's two amount fields as an <input> of the page: the
// text lives in the input, where the browser edits it; this object reads and
// writes it through the page's adapter and runs the field's handlers: the
// change handler after every change, as brevina::AmountField requires, and
// the key-press and exit handlers when the page reports those events.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "fields/amount_field.h"

namespace brevina::web {

class PageAmountField final : public AmountField {
public:
    // `pageNumber` names the input to the page: 0 crowns, 1 euros.
    explicit PageAmountField(int pageNumber) : pageNumber_(pageNumber) { }

    void bindHandlers(FieldHandlers handlers) { handlers_ = std::move(handlers); }

    // brevina::AmountField
    std::string text() const override;
    void setText(const std::string& text) override;
    bool focused() const override;

    // The user changed the text in the browser.
    void runChangeHandler();
    // A character typed in the input, which the handler may replace.
    void runKeyPressHandler(char32_t& key);
    // The focus moved from this input to the other one.
    void runExitHandler();

private:
    int pageNumber_;
    FieldHandlers handlers_;
};

// Where the page puts a text it is asked to read: one buffer, as only one
// text is read at a time.
std::string& textBeingRead();

}  // namespace brevina::web
