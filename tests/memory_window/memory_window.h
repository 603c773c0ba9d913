// SPDX-License-Identifier: MIT
// The two amount fields of a freshly started main window, held in memory and
// bound to the calculator's handlers: what the tests, the fuzzers and the
// benchmarks type and paste into.
#pragma once

#include <string>
#include <string_view>

#include "fields/paired_fields.h"
#include "memory_field.h"

namespace brevina {

class MemoryWindow {
public:
    inline static constexpr std::string_view crownPlaceholder = "Sk";
    inline static constexpr std::string_view euroPlaceholder = "\u20AC";

    explicit MemoryWindow(PairedFields::ErrorReporter reportError = {});
    MemoryWindow(const MemoryWindow&) = delete;
    MemoryWindow& operator=(const MemoryWindow&) = delete;

    // Back to the state of a window just shown: the placeholders "Sk" and
    // "€" (setting them runs no handler), the crown field focused with its
    // whole text selected, and the conversion state from FormCreate.
    void restart();

    // Tab or Shift+Tab: the focus moves to the other field and selects its text.
    void pressTab();

    MemoryField& focusedField() { return edtSK.focused() ? edtSK : edtEURO; }

    MemoryField edtSK;
    MemoryField edtEURO;
    PairedFields fields;
};

}  // namespace brevina
