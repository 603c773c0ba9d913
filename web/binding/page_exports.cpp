// SPDX-License-Identifier: MIT
// The functions the page calls in the compiled core. Fields are named by
// their number, 0 for crowns and 1 for euros; texts cross as UTF-8.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "amount_text/precision.h"
#include "page_window.h"

using brevina::web::PageWindow;

namespace {

std::unique_ptr<PageWindow>& theWindow()
{
    static std::unique_ptr<PageWindow> window;
    return window;
}

bool isField(int pageNumber) { return pageNumber == 0 || pageNumber == 1; }

}  // namespace

extern "C" {

// The window as it starts: the conversion state from FormCreate. The inputs
// already hold their placeholders.
void brevina_start() { theWindow() = std::make_unique<PageWindow>(); }

// Room for a text of `size` bytes that the page is about to hand over.
char* brevina_reserve_text(std::size_t size)
{
    std::string& buffer = brevina::web::textBeingRead();
    buffer.resize(size);
    return buffer.data();
}

// The separator the formatter writes, from the page's locale.
void brevina_set_decimal_separator(const char* separator, std::size_t size)
{
    theWindow()->fields.setDecimalSeparator(std::string(separator, size));
}

// The user changed the field's text: its change handler runs.
void brevina_field_changed(int pageNumber)
{
    if (isField(pageNumber)) {
        theWindow()->field(pageNumber).runChangeHandler();
    }
}

// The field's key-press handler on one typed character (a code point);
// returns the character to insert.
std::uint32_t brevina_key_press(int pageNumber, std::uint32_t key)
{
    char32_t handled = key;
    if (isField(pageNumber)) {
        theWindow()->field(pageNumber).runKeyPressHandler(handled);
    }
    return handled;
}

// The focus moved from this field to the other one.
void brevina_field_exit(int pageNumber)
{
    if (isField(pageNumber)) {
        theWindow()->field(pageNumber).runExitHandler();
    }
}

// The core's list of precisions, from which the page makes its rounding
// menu, its keys and the price lists' choice: how many there are, and the
// decimals and the menu's text (UTF-8) of each, in the order of the menu.
std::size_t brevina_precision_count() { return brevina::precisionCount; }

int brevina_precision_decimals(std::size_t index)
{
    return index < brevina::precisionCount ? brevina::decimalsOf(brevina::precisionRows[index].precision) : 0;
}

const char* brevina_precision_places(std::size_t index)
{
    return index < brevina::precisionCount ? brevina::precisionRows[index].decimalPlaces.data() : nullptr;
}

std::size_t brevina_precision_places_size(std::size_t index)
{
    return index < brevina::precisionCount ? brevina::precisionRows[index].decimalPlaces.size() : 0;
}

// A choice of the rounding menu: the decimals of a precision of the list.
void brevina_round(int decimals) { theWindow()->round(decimals); }

// The number of decimals in force.
int brevina_decimals() { return brevina::decimalsOf(theWindow()->fields.roundingPrecision()); }
}
