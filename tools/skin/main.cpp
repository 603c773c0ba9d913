// SPDX-License-Identifier: MIT
// brevina-skin: draws every picture of Brevina's skin, at scale 1 and as
// its @2x twin, and the program icon at the icon theme's sizes, into a
// directory (normally the repository's assets/).
//
//   brevina-skin DIRECTORY
#include "bmp_writer.h"
#include "palette_builder.h"
#include "pictures.h"
#include "skin_canvas.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

enum class FileKind {
    IndexedBmp,  // 8-bit with palette: the main window's strips
    TrueColourBmp,  // 24-bit: the buttons and the about pictures
    Png,  // RGBA: the icon and the hand cursor
};

struct Picture {
    const char* name;
    FileKind kind;
    QImage (*draw)(int scale);
};

const Picture pictures[] = {
    {"title", FileKind::IndexedBmp, skin::drawTitleStrip},
    {"banner", FileKind::IndexedBmp, skin::drawBanner},
    {"panel", FileKind::IndexedBmp, skin::drawInputPanel},
    {"close", FileKind::TrueColourBmp, skin::drawCloseButton},
    {"minimize", FileKind::TrueColourBmp, skin::drawMinimizeButton},
    {"about", FileKind::TrueColourBmp, skin::drawAboutButton},
    {"options", FileKind::TrueColourBmp, skin::drawOptionsButton},
    {"about-strip", FileKind::TrueColourBmp, skin::drawAboutStrip},
    {"about-info", FileKind::TrueColourBmp, skin::drawAboutInfo},
    {"brevina", FileKind::Png, skin::drawProgramIcon},
    {"hand", FileKind::Png, skin::drawHandCursor},
};

constexpr int scales[] = {1, 2};
// 96 dots per inch, the resolution the skin is designed at.
constexpr int dotsPerMeterAtScale1 = 3780;

QByteArray encode(const QImage& image, FileKind kind, int scale)
{
    const int dotsPerMeter = dotsPerMeterAtScale1 * scale;
    switch (kind) {
    case FileKind::IndexedBmp: {
        const skin::IndexedPicture indexed = skin::buildIndexedPicture(image);
        return skin::encodeBmp8(image.width(), image.height(), indexed.indices, indexed.palette, dotsPerMeter);
    }
    case FileKind::TrueColourBmp: return skin::encodeBmp24(image, dotsPerMeter);
    case FileKind::Png: {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
        return bytes;
    }
    }
    return {};
}

QString fileName(const Picture& picture, int scale)
{
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    const char* extension = picture.kind == FileKind::Png ? ".png" : ".bmp";
    return QString::fromLatin1(picture.name) + suffix + QLatin1String(extension);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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
    for (const Picture& picture : pictures) {
        for (const int scale : scales) {
            const QString path = directory.filePath(fileName(picture, scale));
            if (!writePicture(path, encode(picture.draw(scale), picture.kind, scale)))
                return 1;
        }
    }
    for (const int size : skin::themeIconSizes()) {
        const QString path = directory.filePath(QStringLiteral("brevina-%1.png").arg(size));
        if (!writePicture(path, encode(skin::drawThemeIcon(size), FileKind::Png, 1)))
            return 1;
    }
    return 0;
}
