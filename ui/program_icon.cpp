// SPDX-License-Identifier: MIT
#include "program_icon.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QString>
#include <QTimer>

#include <span>

namespace {

constexpr int iconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The sizes a window needs at once: title bar, taskbar and task switcher.
constexpr int smallSizes = 4;  // 16 to 48 pixels

// At 32 pixels the icon is the skin's brevina.png; its @2x twin is not one
// of the sizes, since Qt would read it as a 32-pixel icon for 200% screens.
QString iconFile(int size)
{
    return size == 32 ? QStringLiteral(":/skin/brevina.png") : QStringLiteral(":/skin/brevina-%1.png").arg(size);
}

// Each file is read as PNG: a file given to QIcon directly is read by
// probing every image plugin for its format, which would cost more at start
// than the rest of the window's pictures together.
QIcon iconOfSizes(std::span<const int> sizes)
{
    QIcon icon;
    for (const int size : sizes)
        icon.addPixmap(QPixmap(iconFile(size), "PNG"));
    return icon;
}

}  // namespace

QIcon programIcon() { return iconOfSizes(iconSizes); }

void publishProgramIcon()
{
    QGuiApplication::setWindowIcon(iconOfSizes(std::span(iconSizes).first(smallSizes)));
    QTimer::singleShot(0, qGuiApp, [] { QGuiApplication::setWindowIcon(programIcon()); });
}
