// SPDX-License-Identifier: MIT
// What an X11 window manager needs to treat a window as a tool window: no
// taskbar button, no entry in the pager or the task switcher, and no
// minimise or maximise button. Qt's Qt::Tool flag makes the window a
// utility window, but leaves it in the taskbar and the task switcher, and
// window managers such as openbox still give a utility window a minimise
// button; only a toolbar window loses it there.
#pragma once

class QWidget;

// Before the window is mapped: lists it as a toolbar and then a utility
// window, and asks the window manager to leave it out of the taskbar and the
// pager. The window manager drops the state whenever the window is hidden,
// so it is asked again before every show. Does nothing unless the program
// runs on X11 (Qt's xcb platform) and the build has libxcb.
void markAsX11ToolWindow(QWidget* window);
