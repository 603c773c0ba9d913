// SPDX-License-Identifier: MIT
// The two amount fields of the page bound to the calculator's handlers, as
// the desktop window binds its line edits: the conversion state lives here,
// the texts in the page's inputs.
#pragma once

#include "fields/paired_fields.h"
#include "page_amount_field.h"

namespace brevina::web {

class PageWindow {
public:
    PageWindow();
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    PageAmountField& field(int pageNumber) { return pageNumber == 0 ? edtSK : edtEURO; }
    // The precision of `decimals` decimals; a number no precision has
    // changes nothing.
    void round(int decimals);

    PageAmountField edtSK{0};
    PageAmountField edtEURO{1};
    PairedFields fields;
};

}  // namespace brevina::web
