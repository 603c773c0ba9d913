// SPDX-License-Identifier: MIT
// One start of a window program under an X server: how long until its main
// window is mapped and how much memory it holds then.
#pragma once

#include <xcb/xcb.h>

#include <string>
#include <vector>

namespace brevina::bench {

// A started process whose top-level window the server has mapped.
struct LaunchedWindow {
    int pid = 0;
    xcb_window_t window = 0;
    double millisecondsToMapped = 0;  // from starting the process to the map
};

struct WindowStart {
    double millisecondsToMapped = 0;  // from starting the process to the map
    long residentKiBAtMapped = 0;  // VmRSS right after the map
    long peakResidentKiBSettled = 0;  // VmHWM once the first frames are drawn
};

// Watches the X server's top-level windows (DISPLAY names the server).
//
// "Mapped" is the MapNotify the server sends for a top-level window of the
// started process (its _NET_WM_PID). Both programs measured are Qt programs
// started the same way, and without a window manager the server maps a
// window the moment the program asks, so the time is that of the program's
// own work up to showing its window, nothing else's. The clock is the
// monotonic one, read just before the process is started and as soon as the
// map event arrives.
class WindowStartWatcher {
public:
    WindowStartWatcher();
    ~WindowStartWatcher();
    WindowStartWatcher(const WindowStartWatcher&) = delete;
    WindowStartWatcher& operator=(const WindowStartWatcher&) = delete;

    // Starts `program`, waits for its window, lets it draw for `settleMs`,
    // then ends it. Throws when no window appears within a few seconds.
    WindowStart measure(const std::string& program, int settleMs);

    // Starts `program` and waits for its window; the caller ends the process
    // (endProcess). Throws, having ended it, when no window appears in time.
    LaunchedWindow launch(const std::string& program, const std::vector<std::string>& arguments = {});

private:
    bool isWindowOf(xcb_window_t window, int pid);
    void discardPendingEvents();

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = 0;
};

}  // namespace brevina::bench
