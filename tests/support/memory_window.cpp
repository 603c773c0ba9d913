// SPDX-License-Identifier: MIT
#include "memory_window.h"

#include <utility>

namespace brevina {

// Connects two in-memory edits to the matching methods of fields, one lambda per event, then puts
// them into their starting state. The lambdas capture this, so they hold only while the window
// stays at its address.
MemoryWindow::MemoryWindow(PairedFields::ErrorReporter reportError) : fields(edtSK, edtEURO, std::move(reportError))
{
    edtSK.onChange([this] { fields.edtSKChange(); });
    edtEURO.onChange([this] { fields.edtEUROChange(); });
    // Passing the key by reference lets a change made to it reach the text inserted.
    edtSK.onKeyPress([this](char32_t& key) { fields.edtSKKeyPress(key); });
    edtEURO.onKeyPress([this](char32_t& key) { fields.edtEUROKeyPress(key); });
    edtSK.onExit([this] { fields.edtSKExit(); });
    edtEURO.onExit([this] { fields.edtEUROExit(); });
    restart();
}

void MemoryWindow::restart()
{
    edtSK.load(std::string(crownPlaceholder));
    edtEURO.load(std::string(euroPlaceholder));
    edtEURO.setFocused(false);
    edtSK.setFocused(true);
    edtSK.selectAll();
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
