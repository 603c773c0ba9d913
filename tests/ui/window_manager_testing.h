// SPDX-License-Identifier: MIT
// What the tests under a real window manager (with_window_manager.sh) share:
// keys pressed on the X server, the window manager asked through xdotool,
// its answers read from the X server, and pictures of the whole display to
// look at afterwards.
#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// xdotool, for what only the window system can do: press keys on the X
// server (the window manager sees them first) or ask the window manager to
// minimise a window.
inline bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// The names of the atoms in an X property of `window`, such as the window
// manager's _NET_WM_ALLOWED_ACTIONS, read from the X server.
inline QStringList xPropertyAtoms(const QWidget& window, const char* property)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return {};
    xcb_connection_t* connection = x11->connection();
    const auto freeing = [](void* reply) { std::free(reply); };
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(freeing)> atom(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(property)), property), nullptr),
        freeing);
    if (!atom)
        return {};
    constexpr uint32_t mostAtoms = 64;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(freeing)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), atom->atom,
                                                XCB_ATOM_ATOM, 0, mostAtoms),
                               nullptr),
        freeing);
    if (!reply || reply->format != 32)
        return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    QStringList names;
    for (uint32_t index = 0; index < reply->value_len; ++index) {
        const std::unique_ptr<xcb_get_atom_name_reply_t, decltype(freeing)> name(
            xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atoms[index]), nullptr), freeing);
        if (name)
            names.append(
                QString::fromLatin1(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get())));
    }
    return names;
}

inline bool pressOnXServer(const char* keys)
{
    return xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QString::fromLatin1(keys)});
}

// The whole display as a picture in BREVINA_SCREENSHOT_DIR, when it is set,
// to look at what the window manager made of the windows; named after the
// test and its row.
inline void saveScreenshot()
{
    const QString folder = qEnvironmentVariable("BREVINA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QTest::qWait(200);  // until the window manager has drawn its frames
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag() != nullptr)
        name += u'-' + QString::fromLatin1(QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    const QRect display = QGuiApplication::primaryScreen()->virtualGeometry();
    QGuiApplication::primaryScreen()
        ->grabWindow(0, display.x(), display.y(), display.width(), display.height())
        .save(folder + u'/' + name + QStringLiteral(".png"));
}
