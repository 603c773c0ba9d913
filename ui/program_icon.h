// SPDX-License-Identifier: MIT
// The program's icon as the windows publish it to the desktop.
#pragma once

#include <QIcon>

// The icon at every size it is drawn at (16, 24, 32, 48, 64, 128 and 256
// pixels), so that the window manager, the taskbar and the task switcher
// each take the one that fits.
QIcon programIcon();

// Makes programIcon() the icon of every window of the program: at once
// with the sizes up to 48 pixels, and with all of them as soon as the
// event loop runs. Reading and handing over the large pictures before the
// main window is first shown would delay it by several milliseconds.
void publishProgramIcon();
