// SPDX-License-Identifier: MIT
#include "application_minimizer.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace {

// The program's own windows, not the menus and tooltips that are windows too.
bool isProgramWindow(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

}  // namespace

ApplicationMinimizer::ApplicationMinimizer(QWidget* mainWindow) : QObject(mainWindow), mainWindow_(mainWindow)
{
    mainWindow_->installEventFilter(this);
}

void ApplicationMinimizer::minimize()
{
    hideOtherWindows();
    mainWindow_->showMinimized();
}

// Also when the window system minimises the main window by itself (its
// taskbar entry, a keyboard shortcut), the other windows go with it.
bool ApplicationMinimizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mainWindow_ && event->type() == QEvent::WindowStateChange) {
        if (mainWindow_->isMinimized())
            hideOtherWindows();
        else
            restoreHiddenWindows();
    }
    return QObject::eventFilter(watched, event);
}

void ApplicationMinimizer::hideOtherWindows()
{
    if (othersHidden_)
        return;
    othersHidden_ = true;
    activeWindow_ = QApplication::activeWindow();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window != mainWindow_ && window->isVisible() && isProgramWindow(window)) {
            hiddenWindows_.append(window);
            window->hide();
        }
    }
}

void ApplicationMinimizer::restoreHiddenWindows()
{
    if (!othersHidden_)
        return;
    othersHidden_ = false;
    const QList<QPointer<QWidget>> windows = std::exchange(hiddenWindows_, {});
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            window->show();
    }
    if (activeWindow_)
        activeWindow_->activateWindow();
}
