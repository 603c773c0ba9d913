// SPDX-License-Identifier: MIT
#include "page_amount_field.h"

#include "page_imports.h"

namespace brevina::web {

std::string& textBeingRead()
{
    static std::string buffer;
    return buffer;
}

std::string PageAmountField::text() const
{
    textBeingRead().clear();
    brevina_page_read_text(pageNumber_);
    return textBeingRead();
}

// The page compares and writes; the handler runs here, after the caret has
// gone to the start, and before this returns.
void PageAmountField::setText(const std::string& text)
{
    if (brevina_page_write_text(pageNumber_, text.data(), text.size()) != 0) {
        runChangeHandler();
    }
}

bool PageAmountField::focused() const { return brevina_page_field_focused(pageNumber_) != 0; }

void PageAmountField::runChangeHandler()
{
    if (handlers_.change) {
        handlers_.change();
    }
}

void PageAmountField::runKeyPressHandler(char32_t& key)
{
    if (handlers_.keyPress) {
        handlers_.keyPress(key);
    }
}

void PageAmountField::runExitHandler()
{
    if (handlers_.exit) {
        handlers_.exit();
    }
}

}  // namespace brevina::web
