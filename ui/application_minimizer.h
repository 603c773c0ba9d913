// SPDX-License-Identifier: MIT
// Minimises the program as a whole: its other windows go with the main
// window, whose taskbar entry stays, and come back when the main window is
// restored, each where it was. Qt restores the focus inside each window.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

class ApplicationMinimizer : public QObject {
    Q_OBJECT

public:
    explicit ApplicationMinimizer(QWidget* mainWindow);

    void minimize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideOtherWindows();
    void restoreHiddenWindows();

    QWidget* mainWindow_;
    bool othersHidden_ = false;  // from a minimise to the next restore
    QList<QPointer<QWidget>> hiddenWindows_;
    QPointer<QWidget> activeWindow_;  // the one that had the focus
};
