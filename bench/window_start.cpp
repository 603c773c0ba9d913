// SPDX-License-Identifier: MIT
#include "window_start.h"

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

#include "child_process.h"

namespace brevina::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Starts a program, times how long its top-level window takes to be mapped and reads its memory
// use from the process status. The constructor subscribes to map events on the root window, so
// they arrive without polling the window tree. A launch then empties the event queue, starts the
// clock and the process, and sifts events until one belongs to that process id. One connection
// serves all launches, which must therefore run one after another.
constexpr auto windowTimeout = std::chrono::seconds(10);
// The low 7 bits of an event's response type name it; the high bit marks
// events sent by another client.
constexpr std::uint8_t eventTypeMask = 0x7F;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

WindowStartWatcher::WindowStartWatcher()
{
    connection_ = xcb_connect(nullptr, nullptr);
    // xcb_connect never returns null; a failed connection shows only through this check.
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // On the root window this mask reports the mapping of its direct children, which are the
    // top-level windows.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    const char name[] = "_NET_WM_PID";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr),
        &std::free);
    pidAtom_ = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    xcb_flush(connection_);
}

WindowStartWatcher::~WindowStartWatcher() { xcb_disconnect(connection_); }

bool WindowStartWatcher::isWindowOf(xcb_window_t window, int pid)
{
    const auto cookie = xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
    // The reply is null if the window has already gone, and its value is empty if the property is
    // missing or of another type; neither counts as a match.
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(std::uint32_t))
        return false;
    std::uint32_t windowPid = 0;
    std::memcpy(&windowPid, xcb_get_property_value(reply.get()), sizeof windowPid);
    return windowPid == static_cast<std::uint32_t>(pid);
}

void WindowStartWatcher::discardPendingEvents()
{
    // Leftover events from an earlier program are dropped before the clock starts, so sifting them
    // costs no measured time. Each event is heap memory owned by the receiver.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        std::free(event);
}

WindowStart WindowStartWatcher::measure(const std::string& program, int settleMs)
{
    const LaunchedWindow launched = launch(program);
    WindowStart result;
    result.millisecondsToMapped = launched.millisecondsToMapped;
    result.residentKiBAtMapped = statusKiB(launched.pid, "VmRSS");
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    // VmHWM is the peak since the process started, and it must be read while the process still
    // exists.
    result.peakResidentKiBSettled = statusKiB(launched.pid, "VmHWM");
    endProcess(launched.pid);
    return result;
}

LaunchedWindow WindowStartWatcher::launch(const std::string& program, const std::vector<std::string>& arguments)
{
    discardPendingEvents();
    const Clock::time_point start = Clock::now();
    const int pid = startProcess(program, arguments);
    pollfd display{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (Clock::now() - start < windowTimeout) {
        // The queue is checked before sleeping on the socket, because waiting for a property reply
        // can already have read events into it, where poll would not see them.
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(connection_), &std::free);
        if (!event) {
            // The wait ends after 10 ms at most, so the timeout is checked again even when nothing
            // arrives.
            poll(&display, 1, 10);
            continue;
        }
        if ((event->response_type & eventTypeMask) != XCB_MAP_NOTIFY)
            continue;
        // Taken before the ownership check, whose round trip to the server would otherwise be
        // counted.
        const double elapsed = millisecondsSince(start);
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        // Override-redirect windows, such as menus and tooltips, are not main windows; testing the
        // flag first also saves a property request.
        if (map->override_redirect || !isWindowOf(map->window, pid))
            continue;
        return {pid, map->window, elapsed};
    }
    // The caller never learns the process id on this path, so the process is ended here.
    endProcess(pid);
    throw std::runtime_error(program + " showed no window");
}

}  // namespace brevina::bench
