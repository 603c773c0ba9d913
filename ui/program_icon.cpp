#include "program_icon.h"

#include <QPixmap>
#include <QString>

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// At 32 pixels the icon is the skin's brevina.png; its @2x twin is not one
// of the sizes, since Qt would read it as a 32-pixel icon for 200% screens.
QString iconFile(int size)
{
    return size == 32 ? QStringLiteral(":/skin/brevina.png")
                      : QStringLiteral(":/skin/brevina-%1.png").arg(size);
}

}  // namespace

// Each file is read as PNG: a file given to QIcon directly is read by
// probing every image plugin for its format, which would cost more at start
// than the rest of the window's pictures together.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addPixmap(QPixmap(iconFile(size), "PNG"));
    return icon;
}
