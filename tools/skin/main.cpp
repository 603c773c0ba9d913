// SPDX-License-Identifier: MIT
// brevina-skin: draws every picture of Brevina's skin, at scale 1, as its
// @2x twin and, for the main window that the page enlarges, at @3x, and the
// program icon at the icon theme's sizes, into a directory (normally the
// repository's assets/).
//
//   brevina-skin DIRECTORY
#include "skin_canvas.h"
#include "skin_files.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

bool writePicture(const QString& path, const QByteArray& bytes)
{
    if (!writeFile(path, bytes)) {
        std::fprintf(stderr, "brevina-skin: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // The pictures never reach a screen, and the same platform everywhere
    // keeps the text rendering, and so the files, the same on every machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: brevina-skin DIRECTORY\n");
        return 2;
    }
    if (!skin::loadSkinFonts()) {
        std::fprintf(stderr, "brevina-skin: cannot load DejaVu Sans (Debian package fonts-dejavu-core)\n");
        return 1;
    }
    const QDir directory(arguments[1]);
    for (const skin::SkinFile& file : skin::drawSkinFiles()) {
        if (!writePicture(directory.filePath(file.name), file.bytes))
            return 1;
    }
    return 0;
}
