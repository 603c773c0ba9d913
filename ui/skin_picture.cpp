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

}  // namespace

QPixmap skinPicture(const QString& fileName)
{
    const QString folder = QStringLiteral(":/skin/");
    const QString doublePath = folder + doubleSizeName(fileName);
    if (qGuiApp->devicePixelRatio() >= doubleSizeFromRatio && QFile::exists(doublePath)) {
        QPixmap doubled(doublePath);
        doubled.setDevicePixelRatio(2.0);
        return doubled;
    }
    return QPixmap(folder + fileName);
}
