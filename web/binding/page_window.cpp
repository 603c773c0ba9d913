// SPDX-License-Identifier: MIT
#include "page_window.h"

#include <string_view>

#include "page_imports.h"

namespace brevina::web {

namespace {

void reportToPage(std::string_view message) { brevina_page_report_error(message.data(), message.size()); }

}  // namespace

PageWindow::PageWindow() : fields(edtSK, edtEURO, reportToPage)
{
    edtSK.onChange([this] { fields.edtSKChange(); });
    edtEURO.onChange([this] { fields.edtEUROChange(); });
    fields.FormCreate();
}

void PageWindow::keyPress(int pageNumber, char32_t& key) const
{
    if (pageNumber == 0) {
        fields.edtSKKeyPress(key);
    } else {
        fields.edtEUROKeyPress(key);
    }
}

void PageWindow::exit(int pageNumber)
{
    if (pageNumber == 0) {
        fields.edtSKExit();
    } else {
        fields.edtEUROExit();
    }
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
