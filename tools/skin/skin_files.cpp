// SPDX-License-Identifier: MIT
#include "skin_files.h"

#include "bmp_writer.h"
#include "palette_builder.h"
#include "pictures.h"

#include <QBuffer>

namespace {

// Draws the skin's pictures and encodes them in memory as named files. drawSkinFiles calls each
// table entry's draw function at each scale, and the entry's kind decides both the encoding and
// the extension. The icons named by pixel size are drawn apart from the table and come last in the
// list.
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
    // At scale 2 this gives 7560, so a picture with twice the pixels keeps its physical size. The
    // PNG branch does not use it.
    const int dotsPerMeter = dotsPerMeterAtScale1 * scale;
    switch (kind) {
    case FileKind::IndexedBmp: {
        const skin::IndexedPicture indexed = skin::buildIndexedPicture(image);
        return skin::encodeBmp8(image.width(), image.height(), indexed.indices, indexed.palette, dotsPerMeter);
    }
    case FileKind::TrueColourBmp: return skin::encodeBmp24(image, dotsPerMeter);
    case FileKind::Png: {
        // Declared before the buffer that writes into it, so it outlives that buffer.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // PNG stores colour not multiplied by alpha, as this format does.
        image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
        return bytes;
    }
    }
    // Every kind returns above; without a default label, compilers can warn about an unhandled new
    // one.
    return {};
}

QString fileName(const Picture& picture, int scale)
{
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    const char* extension = picture.kind == FileKind::Png ? ".png" : ".bmp";
    return QString::fromLatin1(picture.name) + suffix + QLatin1String(extension);
}

}  // namespace

namespace skin {

QList<SkinFile> drawSkinFiles()
{
    QList<SkinFile> files;
    for (const Picture& picture : pictures) {
        for (const int scale : scales)
            files.append({fileName(picture, scale), encode(picture.draw(scale), picture.kind, scale)});
    }
    // A size found in both lists would give two entries of the same name.
    for (const int size : themeIconSizes() + webAppIconSizes())
        files.append({QStringLiteral("brevina-%1.png").arg(size), encode(drawThemeIcon(size), FileKind::Png, 1)});
    return files;
}

}  // namespace skin
