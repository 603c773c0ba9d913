// SPDX-License-Identifier: MIT
// Every file of Brevina's skin as it is committed in assets/: each picture
// at scale 1 and as its @2x twin (the main window's also at @3x, for the
// page), and the program icon at the icon theme's sizes, drawn and encoded
// in memory. brevina-skin writes them; the artwork
// test redraws them in its own process, on the processor it runs on.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace skin {

struct SkinFile {
    QString name;  // e.g. "title@2x.bmp"
    QByteArray bytes;
};

// Needs a QGuiApplication and the fonts of loadSkinFonts().
QList<SkinFile> drawSkinFiles();

}  // namespace skin
