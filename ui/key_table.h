// SPDX-License-Identifier: MIT
// The program's keys, one row per action: the windows bind their keys from
// it (window_keys.cpp), `brevina --help` lists it, and a test checks the key
// tables of the README and of the manual page against it. Plain C++, so that
// the help needs no Qt.
//
// Keys are written as Qt writes them (QKeySequence::PortableText), so that
// the text shown is the text bound. Every action has a key, chosen as a
// desktop user would guess and clear of the keys the amount fields use.
// Alt+F4 is the window manager's key as a rule; the windows answer it too,
// so that it also works where no window manager takes it. Every other
// program key works while the about window is active too (Esc there only,
// where it has something to hide).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace key_table {

enum class KeyAction {
    OpenRoundingMenu,
    RoundTo,  // its keys give 2, 3 and 4 decimals, in that order
    ShowAbout,
    HideAbout,
    Minimize,
    Quit,
    CloseWindow,
    // Qt's own keys, listed so that the key tables are complete: the focus
    // chain moves between the fields, and the field opens its menu.
    MoveBetweenFields,
    OpenContextMenu,
};

struct KeyRow {
    KeyAction action;
    std::array<std::string_view, 3> keys;  // unused places left empty
    std::string_view does;  // lower case, no full stop: "quit"

    constexpr std::size_t keyCount() const
    {
        std::size_t count = 0;
        while (count < keys.size() && !keys[count].empty())
            ++count;
        return count;
    }
};

inline constexpr std::array keyRows = {
    KeyRow{KeyAction::OpenRoundingMenu,
           {"Alt+R", "F10"},
           "open the rounding menu (the arrow keys and Enter, or 2, 3 or 4, choose)"},
    KeyRow{KeyAction::RoundTo, {"Ctrl+2", "Ctrl+3", "Ctrl+4"}, "round to 2, 3 or 4 decimals at once"},
    KeyRow{KeyAction::ShowAbout, {"F1"}, "show the about window"},
    KeyRow{KeyAction::HideAbout, {"Esc"}, "hide the about window"},
    KeyRow{KeyAction::Minimize, {"Ctrl+M"}, "minimise the program"},
    KeyRow{KeyAction::Quit, {"Ctrl+Q"}, "quit"},
    KeyRow{KeyAction::CloseWindow, {"Alt+F4"}, "close the window: the main window quits, the about window hides"},
    KeyRow{KeyAction::MoveBetweenFields, {"Tab", "Shift+Tab"}, "move between the crown field and the euro field"},
    KeyRow{KeyAction::OpenContextMenu,
           {"Shift+F10", "Menu"},
           "open the field's context menu (copy, paste and the like)"},
};

constexpr bool hasRow(KeyAction action)
{
    for (const KeyRow& row : keyRows) {
        if (row.action == action)
            return true;
    }
    return false;
}

constexpr const KeyRow& rowOf(KeyAction action)
{
    for (const KeyRow& row : keyRows) {
        if (row.action == action)
            return row;
    }
    return keyRows.front();  // not reached: every action has its row
}

static_assert(hasRow(KeyAction::OpenRoundingMenu) && hasRow(KeyAction::RoundTo) && hasRow(KeyAction::ShowAbout) &&
                  hasRow(KeyAction::HideAbout) && hasRow(KeyAction::Minimize) && hasRow(KeyAction::Quit) &&
                  hasRow(KeyAction::CloseWindow) && hasRow(KeyAction::MoveBetweenFields) &&
                  hasRow(KeyAction::OpenContextMenu),
              "every action has its row");
static_assert(rowOf(KeyAction::RoundTo).keyCount() == 3, "one key for each of 2, 3 and 4 decimals");

}  // namespace key_table
