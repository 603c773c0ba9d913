// SPDX-License-Identifier: MIT
// Turns a true-colour picture into an 8-bit indexed one for the strips.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

namespace skin {

struct IndexedPicture {
    QList<QRgb> palette;  // at most 256 colours
    QByteArray indices;  // one palette index per pixel, rows from the top
};

// A palette built from the colours the picture uses. A picture of at most
// 256 colours keeps every colour exactly. Otherwise the colours that cover
// larger areas (the frame lines, every row of a gradient) are kept exactly
// and the rest, the thin anti-aliased edges, share the remaining entries
// by median cut; each pixel then takes its nearest palette colour.
IndexedPicture buildIndexedPicture(const QImage& image);

}  // namespace skin
