// SPDX-License-Identifier: MIT
#include "paste_probe.h"

#include <poll.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace brevina::bench {

namespace {

using Clock = std::chrono::steady_clock;
using EventPointer = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// A 10 MB paste into a bare line edit without a length limit takes seconds.
constexpr auto answerTimeout = std::chrono::seconds(120);
// The ping replies arrive through SendEvent with the top bit set: a client message, type 33, comes
// in as 161, and 161 & 0x7F is 33 again.
constexpr std::uint8_t eventTypeMask = 0x7F;  // without the "sent by a client" bit
constexpr std::uint16_t controlMask = XCB_MOD_MASK_CONTROL;
// ChangeProperty's own fields, in 4-byte units, beside its data.
constexpr std::uint32_t changePropertyHeaderUnits = 6;

}  // namespace

PasteProbe::PasteProbe()
{
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    // Qt answers a ping by sending it to the root window, to the clients that
    // listen there for structure changes (or redirect them).
    const std::uint32_t rootMask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &rootMask);
    // This window is never mapped; it exists to own the clipboard selection. An input-only window
    // must have depth and border width 0.
    owner_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, owner_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      screen->root_visual, 0, nullptr);
    clipboard_ = atom("CLIPBOARD");
    targets_ = atom("TARGETS");
    utf8String_ = atom("UTF8_STRING");
    protocols_ = atom("WM_PROTOCOLS");
    ping_ = atom("_NET_WM_PING");
}

PasteProbe::~PasteProbe() { xcb_disconnect(connection_); }

// Waits for the server's reply, one round trip per name. The 0 asks the server to create the atom
// if it does not exist yet, so a missing name is no error.
xcb_atom_t PasteProbe::atom(const char* name)
{
    const auto cookie = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection_, cookie, nullptr), &std::free);
    if (!reply)
        throw std::runtime_error(std::string("cannot intern the atom ") + name);
    return reply->atom;
}

// Searches the server's keyboard table, which holds perCode keysyms for each keycode in a row.
// With a lowest keycode of 8 and 7 keysyms per code, a match at index 22 is code 3, level 1, and
// gives keycode 11. The level is not reported, so callers should ask for keysyms that need no
// Shift.
xcb_keycode_t PasteProbe::keycodeOf(xcb_keysym_t key)
{
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    // Both ends are included: keycodes 8 to 255 make 248, which still fits the 8-bit count of the
    // request.
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count),
                                       nullptr),
        &std::free);
    if (!mapping)
        throw std::runtime_error("cannot read the keyboard mapping");
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    for (int code = 0; code < count; ++code) {
        for (int level = 0; level < perCode; ++level) {
            if (symbols[code * perCode + level] == key)
                return static_cast<xcb_keycode_t>(setup->min_keycode + code);
        }
    }
    throw std::runtime_error("no key on the keyboard gives the keysym " + std::to_string(key));
}

void PasteProbe::focus(xcb_window_t window)
{
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

void PasteProbe::offer(std::string text)
{
    // The limit is in 4-byte units. For 10485760 bytes the sum is 2621440 + 6 + 1 = 2621447; the
    // extra 1 covers a last unit that is only partly filled.
    const std::uint32_t maximumUnits = xcb_get_maximum_request_length(connection_);
    if (text.size() / 4 + changePropertyHeaderUnits + 1 > maximumUnits)
        throw std::runtime_error("the X server takes no property of " + std::to_string(text.size()) + " bytes");
    // The text stays here because the selection protocol moves nothing yet: the data is sent when
    // a client requests it, which answerSelectionRequest handles. A later offer replaces it.
    text_ = std::move(text);
    xcb_set_selection_owner(connection_, owner_, clipboard_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

void PasteProbe::pressKey(xcb_window_t window, xcb_keysym_t key, bool control)
{
    // The event goes straight to the given window instead of through the keyboard. Control is only
    // a bit in the state, with no press of the Control key itself.
    xcb_key_press_event_t event{};
    event.root = root_;
    event.event = window;
    event.child = XCB_NONE;
    event.same_screen = 1;
    event.detail = keycodeOf(key);
    if (control)
        event.state = controlMask;
    event.response_type = XCB_KEY_PRESS;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_KEY_PRESS, reinterpret_cast<const char*>(&event));
    // The same structure can be reused for the release, since xcb_send_event has already copied
    // the press into its output buffer.
    event.response_type = XCB_KEY_RELEASE;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_KEY_RELEASE, reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
}

void PasteProbe::sendPing(xcb_window_t window, std::uint32_t stamp)
{
    xcb_client_message_event_t ping{};
    ping.response_type = XCB_CLIENT_MESSAGE;
    ping.format = 32;
    ping.window = window;
    ping.type = protocols_;
    // The layout of a _NET_WM_PING message: the protocol, a timestamp, the window pinged. The
    // stamp takes the timestamp's place, and since a client returns it unchanged it identifies the
    // reply.
    ping.data.data32[0] = ping_;
    ping.data.data32[1] = stamp;
    ping.data.data32[2] = window;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ping));
    xcb_flush(connection_);
}

bool PasteProbe::isPingReply(const xcb_generic_event_t& event, std::uint32_t stamp) const
{
    if ((event.response_type & eventTypeMask) != XCB_CLIENT_MESSAGE)
        return false;
    const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
    // A reply is the ping itself with its window changed to the root. Comparing the stamp discards
    // late replies to earlier pings.
    return message.window == root_ && message.type == protocols_ && message.data.data32[0] == ping_ &&
        message.data.data32[1] == stamp;
}

bool PasteProbe::answerSelectionRequest(const xcb_selection_request_event_t& request)
{
    // Clients older than ICCCM 2 name no property; the target stands for it.
    const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    // Becomes true only when the text itself is handed over. A client may ask for TARGETS first,
    // and pasteAndWait must not take that as the moment to send its ping.
    bool gaveText = false;
    xcb_atom_t answered = property;
    if (request.target == targets_) {
        const std::array<xcb_atom_t, 2> offered{targets_, utf8String_};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                            offered.size(), offered.data());
    } else if (request.target == utf8String_) {
        // The whole text goes into one property rather than in increments, which is why offer
        // checks the size against the request limit.
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor, property, utf8String_, 8,
                            static_cast<std::uint32_t>(text_.size()), text_.data());
        gaveText = true;
    } else {
        // A property of None in the notification tells the client that this target is refused.
        answered = XCB_NONE;
    }
    // Sent after the property is written, because the client reads the property as soon as it is
    // notified.
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = answered;
    xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    xcb_flush(connection_);
    return gaveText;
}

// The caller owns the returned event and must release it with free. The timeout starts anew with
// each call, so it limits the wait for one event, not a whole exchange.
xcb_generic_event_t* PasteProbe::nextEvent()
{
    const Clock::time_point start = Clock::now();
    pollfd display{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (Clock::now() - start < answerTimeout) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            return event;
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("the connection to the X server broke");
        // Returns as soon as data arrives. The 10 ms cap matters because events xcb has already
        // read into its queue no longer make the descriptor readable.
        poll(&display, 1, 10);
    }
    throw std::runtime_error("the window did not answer within two minutes");
}

// Returns once the window has worked through what was sent to it before the ping. Selection
// requests are served meanwhile, since a client waiting for the clipboard could not get to the
// ping.
void PasteProbe::waitForAnswer(xcb_window_t window)
{
    const std::uint32_t stamp = ++lastStamp_;
    sendPing(window, stamp);
    for (;;) {
        const EventPointer event(nextEvent(), &std::free);
        if ((event->response_type & eventTypeMask) == XCB_SELECTION_REQUEST)
            answerSelectionRequest(*reinterpret_cast<const xcb_selection_request_event_t*>(event.get()));
        else if (isPingReply(*event, stamp))
            return;
    }
}

double PasteProbe::pasteAndWait(xcb_window_t window)
{
    // The measured time covers the key press, the clipboard transfer and the program's handling of
    // the text, up to its reply to the ping.
    const Clock::time_point start = Clock::now();
    pressKey(window, 'v', true);
    // 0 means that the text has not been handed over yet, so no reply can end the measurement.
    std::uint32_t stamp = 0;
    for (;;) {
        const EventPointer event(nextEvent(), &std::free);
        const std::uint8_t type = event->response_type & eventTypeMask;
        if (type == XCB_SELECTION_REQUEST) {
            // Once the program holds the text, the ping queues up behind the paste.
            if (answerSelectionRequest(*reinterpret_cast<const xcb_selection_request_event_t*>(event.get()))) {
                // If the program requests the text again, a new ping replaces the old one and only
                // the reply to the latest counts.
                stamp = ++lastStamp_;
                sendPing(window, stamp);
            }
        } else if (stamp != 0 && isPingReply(*event, stamp)) {
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
}

}  // namespace brevina::bench
