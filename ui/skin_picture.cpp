// SPDX-License-Identifier: MIT
#include "skin_picture.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// Below this scale the designed pixels look sharper than the doubled ones
// scaled down.
constexpr qreal doubleSizeFromRatio = 1.5;

QString doubleSizeName(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
}

// The format named by the file's suffix: told to the reader, it does not
// probe the image plugins for one, which costs more at start than reading
// the picture itself.
QByteArray formatOf(const QString& fileName) { return QFileInfo(fileName).suffix().toLatin1(); }

}  // namespace

QPixmap skinPicture(const QString& fileName)
{
    const QString folder = QStringLiteral(":/skin/");
    const QString doublePath = folder + doubleSizeName(fileName);
    const QByteArray format = formatOf(fileName);
    if (qGuiApp->devicePixelRatio() >= doubleSizeFromRatio && QFile::exists(doublePath)) {
        QPixmap doubled(doublePath, format.constData());
        doubled.setDevicePixelRatio(2.0);
        return doubled;
    }
    return QPixmap(folder + fileName, format.constData());
}
