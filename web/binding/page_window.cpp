// SPDX-License-Identifier: MIT
#include "page_window.h"

#include <optional>
#include <string_view>

#include "amount_text/conversion.h"
#include "page_imports.h"

namespace brevina::web {

namespace {

// The page speaks Slovak; the desktop window keeps the core's own message.
constexpr std::string_view overflowMessageOfPage = "Suma je príliš veľká.";

void reportToPage(std::string_view message)
{
    const std::string_view shown = message == overflowMessage ? overflowMessageOfPage : message;
    brevina_page_report_error(shown.data(), shown.size());
}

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
    if (const std::optional<Precision> precision = precisionWithDecimals(decimals))
        fields.RoundClick(*precision);
}

}  // namespace brevina::web
