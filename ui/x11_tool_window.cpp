// SPDX-License-Identifier: MIT
#include "x11_tool_window.h"

#include <QGuiApplication>
#include <QWidget>

// Only where the build found libxcb, and then only if Qt has its xcb
// platform; QT_CONFIG needs Qt's feature list, which QGuiApplication brings.
#if defined(BREVINA_HAVE_XCB)
#if QT_CONFIG(xcb)
#define BREVINA_X11_TOOL_WINDOW 1
#endif
#endif

#if defined(BREVINA_X11_TOOL_WINDOW)
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The atoms already in the property, so that Qt's own states (which it
// merges in the same way when it maps the window) are kept.
std::vector<xcb_atom_t> atomsOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    constexpr uint32_t mostAtoms = 64;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, mostAtoms);
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return std::vector<xcb_atom_t>(atoms, atoms + reply->value_len);
}

void setAtoms(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
              const std::vector<xcb_atom_t>& atoms)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
}

void addMissing(std::vector<xcb_atom_t>& atoms, xcb_atom_t atom)
{
    if (atom != XCB_ATOM_NONE && std::find(atoms.begin(), atoms.end(), atom) == atoms.end())
        atoms.push_back(atom);
}

}  // namespace

void markAsX11ToolWindow(QWidget* window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());

    // In order of preference: a window manager takes the first it knows.
    const std::vector<xcb_atom_t> types = {atomNamed(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                           atomNamed(connection, "_NET_WM_WINDOW_TYPE_UTILITY")};
    setAtoms(connection, id, atomNamed(connection, "_NET_WM_WINDOW_TYPE"), types);

    const xcb_atom_t stateProperty = atomNamed(connection, "_NET_WM_STATE");
    std::vector<xcb_atom_t> states = atomsOf(connection, id, stateProperty);
    addMissing(states, atomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR"));
    addMissing(states, atomNamed(connection, "_NET_WM_STATE_SKIP_PAGER"));
    setAtoms(connection, id, stateProperty, states);
    xcb_flush(connection);
}

#else

void markAsX11ToolWindow(QWidget*) { }

#endif
