// SPDX-License-Identifier: MIT
#include "memory_window.h"

#include <utility>

namespace brevina {

// Connects two in-memory edits to the handler sets that fields supplies, then puts both into their
// starting state and lets Tab swap the focus between them.
MemoryWindow::MemoryWindow(PairedFields::ErrorReporter reportError) : fields(edtSK, edtEURO, std::move(reportError))
{
    edtSK.bindHandlers(fields.edtSKHandlers());
    edtEURO.bindHandlers(fields.edtEUROHandlers());
    restart();
}

void MemoryWindow::restart()
{
    edtSK.load(std::string(crownPlaceholder));
    edtEURO.load(std::string(euroPlaceholder));
    edtEURO.setFocused(false);
    edtSK.setFocused(true);
    edtSK.selectAll();
    // Comes last, when both placeholders and the focus are in place.
    fields.FormCreate();
}

void MemoryWindow::pressTab()
{
    if (edtSK.focused()) {
        tabInto(edtSK, edtEURO);
    } else {
        tabInto(edtEURO, edtSK);
    }
}

}  // namespace brevina
