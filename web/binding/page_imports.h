// SPDX-License-Identifier: MIT
// What the page gives the compiled core: its two amount inputs, read and
// written through the page's AmountField adapters (page_imports.js), and the
// place where an error is shown. Fields are named by their number: 0 is the
// crown field edtSK, 1 the euro field edtEURO.
#pragma once

#include <cstddef>

extern "C" {

// Puts the input's text, as UTF-8, into the buffer that brevina_reserve_text
// hands out (page_exports.cpp).
void brevina_page_read_text(int field);

// Replaces the input's text unless it equals `text`; then the caret goes to
// the start with nothing selected. Returns whether the text changed, which is
// when the change handler must run.
int brevina_page_write_text(int field, const char* text, std::size_t size);

// Whether the field is the one the window's focus is in.
int brevina_page_field_focused(int field);

// Shows an error of the handlers, once they have all returned.
void brevina_page_report_error(const char* message, std::size_t size);
}
