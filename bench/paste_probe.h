// SPDX-License-Identifier: MIT
// Pastes into a running window program the way a user does, under an X
// server: this process owns the clipboard with the text, presses Ctrl+V in
// the program's window and waits until the window answers again.
//
// "Answers" is the reply to a _NET_WM_PING sent once the program has taken
// the text: the ping waits in the program's event queue behind the paste, so
// the reply comes when the pasted text has been inserted, converted and
// written into the other field.
#pragma once

#include <xcb/xcb.h>

#include <string>

namespace brevina::bench {

class PasteProbe {
public:
    PasteProbe();
    ~PasteProbe();
    PasteProbe(const PasteProbe&) = delete;
    PasteProbe& operator=(const PasteProbe&) = delete;

    // Gives `window` the keyboard focus, as a window manager would on mapping
    // it; only an active window blinks its caret.
    void focus(xcb_window_t window);

    // Takes the clipboard, holding `text` as UTF-8.
    void offer(std::string text);

    // A key press and release in `window`, with Ctrl when `control` is set.
    void pressKey(xcb_window_t window, xcb_keysym_t key, bool control = false);

    // Waits until the window has handled every event sent to it so far.
    void waitForAnswer(xcb_window_t window);

    // Presses Ctrl+V in `window`; the milliseconds until it answers.
    double pasteAndWait(xcb_window_t window);

private:
    xcb_atom_t atom(const char* name);
    xcb_keycode_t keycodeOf(xcb_keysym_t key);
    void sendPing(xcb_window_t window, std::uint32_t stamp);
    bool isPingReply(const xcb_generic_event_t& event, std::uint32_t stamp) const;
    // Answers a request for the clipboard; true when it handed over the text.
    bool answerSelectionRequest(const xcb_selection_request_event_t& request);
    xcb_generic_event_t* nextEvent();

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_window_t owner_ = 0;
    xcb_atom_t clipboard_ = 0;
    xcb_atom_t targets_ = 0;
    xcb_atom_t utf8String_ = 0;
    xcb_atom_t protocols_ = 0;
    xcb_atom_t ping_ = 0;
    std::uint32_t lastStamp_ = 0;
    std::string text_;
};

}  // namespace brevina::bench
