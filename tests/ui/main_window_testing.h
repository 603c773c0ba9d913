// SPDX-License-Identifier: MIT
// A main window as the user first sees it, for the window tests: the amounts
// written with the Slovak decimal comma, shown, active, the crown field
// focused with its placeholder selected.
#pragma once

#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "main_window.h"

// The main window's controls with the names the tests' tables give them.
inline std::vector<std::pair<const char*, QWidget*>> namedControls(TfrmMain& window)
{
    return {
        {"imgTop", window.imgTop},
        {"imgBanner", window.imgBanner},
        {"imgBottom", window.imgBottom},
        {"imgClose", window.imgClose},
        {"imgMinimalize", window.imgMinimalize},
        {"imgAbout", window.imgAbout},
        {"imgOptions", window.imgOptions},
        {"edtSK", window.edtSK},
        {"edtEURO", window.edtEURO},
    };
}

// The control of `controls` called `name`, or nullptr.
inline QWidget* controlNamed(const std::vector<std::pair<const char*, QWidget*>>& controls, const QString& name)
{
    for (const auto& [controlName, control] : controls) {
        if (name == QLatin1String(controlName))
            return control;
    }
    return nullptr;
}

inline std::unique_ptr<TfrmMain> shownMainWindow()
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    auto window = std::make_unique<TfrmMain>();
    window->show();
    window->activateWindow();
    // Every check of the focus that follows relies on it.
    if (!QTest::qWaitForWindowActive(window.get()))
        QTest::qFail("the main window did not become active", __FILE__, __LINE__);
    return window;
}

// The rounding menu's item for `decimals`, or its heading for 0.
inline QAction* menuItem(const RoundingMenu& menu, int decimals)
{
    const std::optional<brevina::Precision> precision = brevina::precisionWithDecimals(decimals);
    return precision ? menu.item(*precision) : menu.heading;
}

// Runs what the event loop has queued, such as a menu choice.
inline void processQueuedEvents() { QCoreApplication::processEvents(); }

// Chooses a menu item the way a user does: the options button opens the
// menu, and a key chooses the item whose access key it is.
inline void chooseFromRoundingMenu(TfrmMain& window, Qt::Key accessKey)
{
    QTest::mouseClick(window.imgOptions, Qt::LeftButton, {}, QPoint(8, 8));
    if (!QTest::qWaitForWindowExposed(window.PopupMenu1))
        QTest::qFail("the rounding menu did not open", __FILE__, __LINE__);
    QTest::keyClick(window.PopupMenu1, accessKey);
    processQueuedEvents();
}

// Runs the application's event loop while `action` runs in it: the loop's
// exit code, or -1 when the action did not end the loop (Qt ends only a
// running loop).
inline int exitCodeOfLoopRunning(const std::function<void()>& action)
{
    QTimer::singleShot(0, action);
    constexpr int notEndedCode = -1;
    constexpr int patienceMilliseconds = 10000;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(notEndedCode); });
    guard.start(patienceMilliseconds);
    return QApplication::exec();
}
