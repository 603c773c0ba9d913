// SPDX-License-Identifier: MIT
#include "page_window.h"

#include <optional>
#include <string_view>

#include "page_imports.h"

namespace brevina::web {

namespace {

void reportToPage(std::string_view message) { brevina_page_report_error(message.data(), message.size()); }

}  // namespace

PageWindow::PageWindow() : fields(edtSK, edtEURO, reportToPage)
{
    edtSK.bindHandlers(fields.edtSKHandlers());
    edtEURO.bindHandlers(fields.edtEUROHandlers());
    fields.FormCreate();
}

void PageWindow::round(int decimals)
{
    if (const std::optional<Precision> precision = precisionWithDecimals(decimals))
        fields.RoundClick(*precision);
}

}  // namespace brevina::web
