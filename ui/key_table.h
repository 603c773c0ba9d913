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

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "amount_text/precision.h"

namespace key_table {

enum class KeyAction {
    OpenRoundingMenu,
    RoundTo,  // one key for each precision, in the order of precisionRows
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

// Room for one rounding key per precision, and for two keys of any action.
inline constexpr std::size_t maxKeysPerAction = std::max<std::size_t>(2, brevina::precisionCount);

struct KeyRow {
    KeyAction action;
    std::array<std::string_view, maxKeysPerAction> keys;  // unused places left empty
    std::string_view does;  // lower case, no full stop: "quit"

    constexpr std::size_t keyCount() const
    {
        std::size_t count = 0;
        while (count < keys.size() && !keys[count].empty())
            ++count;
        return count;
    }
};

// "Ctrl+2", "Ctrl+3", ...: Ctrl with the digit of each precision.
inline constexpr std::string_view roundingModifier = "Ctrl+";
inline constexpr auto roundingKeyTexts = [] {
    std::array<std::array<char, roundingModifier.size() + 1>, brevina::precisionCount> texts{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::copy(roundingModifier.begin(), roundingModifier.end(), texts[i].begin());
        texts[i].back() = static_cast<char>('0' + brevina::decimalsOf(brevina::precisionRows[i].precision));
    }
    return texts;
}();

constexpr std::array<std::string_view, maxKeysPerAction> roundingKeys()
{
    std::array<std::string_view, maxKeysPerAction> keys{};
    for (std::size_t i = 0; i < roundingKeyTexts.size(); ++i)
        keys[i] = std::string_view(roundingKeyTexts[i].data(), roundingKeyTexts[i].size());
    return keys;
}

// "2, 3 or 4": the precisions' digits as the texts of the rows list them.
struct DigitList {
    std::array<char, 4 * brevina::precisionCount> text{};
    std::size_t size = 0;

    constexpr std::string_view view() const { return {text.data(), size}; }
};

constexpr DigitList precisionDigits()
{
    DigitList list;
    for (std::size_t i = 0; i < brevina::precisionCount; ++i) {
        const std::string_view before = i == 0 ? "" : i + 1 == brevina::precisionCount ? " or " : ", ";
        for (const char c : before)
            list.text[list.size++] = c;
        list.text[list.size++] = static_cast<char>('0' + brevina::decimalsOf(brevina::precisionRows[i].precision));
    }
    return list;
}
inline constexpr DigitList roundingDigits = precisionDigits();

inline constexpr std::array keyRows = {
    KeyRow{KeyAction::OpenRoundingMenu,
           {"Alt+R", "F10"},
           "open the rounding menu (the arrow keys and Enter, or 2, 3 or 4, choose)"},
    KeyRow{KeyAction::RoundTo, roundingKeys(), "round to 2, 3 or 4 decimals at once"},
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
static_assert(rowOf(KeyAction::RoundTo).keyCount() == brevina::precisionCount, "one key for each precision");
// The rows that name the precisions list every one of them.
static_assert(rowOf(KeyAction::OpenRoundingMenu).does.find(roundingDigits.view()) != std::string_view::npos,
              "the menu's row lists every precision's digit");
static_assert(rowOf(KeyAction::RoundTo).does.find(roundingDigits.view()) != std::string_view::npos,
              "the rounding keys' row lists every precision's digit");

}  // namespace key_table
