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

ApplicationMinimizer::ApplicationMinimizer(QWidget* mainWindow)
    : QObject(mainWindow), mainWindow_(mainWindow)
{
    mainWindow_->installEventFilter(this);
}

void ApplicationMinimizer::minimize()
{
    activeWindow_ = QApplication::activeWindow();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window != mainWindow_ && window->isVisible() && isProgramWindow(window)) {
            hiddenWindows_.append(window);
            window->hide();
        }
    }
    mainWindow_->showMinimized();
}

bool ApplicationMinimizer::eventFilter(QObject* watched, QEvent* event)
{
    const bool restored = watched == mainWindow_ && event->type() == QEvent::WindowStateChange
        && !mainWindow_->isMinimized();
    if (restored)
        restoreHiddenWindows();
    return QObject::eventFilter(watched, event);
}

void ApplicationMinimizer::restoreHiddenWindows()
{
    const QList<QPointer<QWidget>> windows = std::exchange(hiddenWindows_, {});
    for (const QPointer<QWidget>& window : windows) {
        if (window)
            window->show();
    }
    if (activeWindow_)
        activeWindow_->activateWindow();
}
