// SPDX-License-Identifier: MIT
#include "page_window.h"

#include <string_view>

#include "page_imports.h"

namespace brevina::web {

namespace {

void reportToPage(std::string_view message) { brevina_page_report_error(message.data(), message.size()); }

}  // namespace

// The members are built in the order the class declares them, so edtSK and edtEURO must stay
// declared before fields, which receives both.
PageWindow::PageWindow() : fields(edtSK, edtEURO, reportToPage)
{
    edtSK.bindHandlers(fields.edtSKHandlers());
    edtEURO.bindHandlers(fields.edtEUROHandlers());
    // Comes after the binding, so that a text set from here on finds its handlers.
    fields.FormCreate();
}

void PageWindow::round(int decimals)
{
    switch (decimals) {
    case 2: fields.Round2Click(); break;
    case 3: fields.Round3Click(); break;
    case 4: fields.Round4Click(); break;
    default: break;
    }
}

}  // namespace brevina::web
