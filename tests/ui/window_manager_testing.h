// SPDX-License-Identifier: MIT
// What the tests under a real window manager (with_window_manager.sh) share:
// keys pressed on the X server, the window manager asked through xdotool,
// and pictures of the whole display to look at afterwards.
#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>

// xdotool, for what only the window system can do: press keys on the X
// server (the window manager sees them first) or ask the window manager to
// minimise a window.
inline bool xdotool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// The atoms of an X property of `window`, as xprop lists them, e.g. the
// window manager's _NET_WM_ALLOWED_ACTIONS.
inline QStringList xPropertyAtoms(const QWidget& window, const char* property)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window.winId()), QString::fromLatin1(property)});
    if (!xprop.waitForFinished())
        return {};
    const QString line = QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {};
    QStringList atoms = line.mid(equals + 1).split(u',', Qt::SkipEmptyParts);
    for (QString& atom : atoms)
        atom = atom.trimmed();
    return atoms;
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
