// SPDX-License-Identifier: MIT
// Writes the two kinds of uncompressed Windows bitmaps the skin uses:
// 24-bit true colour and 8-bit indexed with a palette. Both are stored as
// BI_RGB (no compression) with bottom-up rows padded to four bytes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

namespace skin {

// The bytes of a 24-bit bitmap of image (alpha is ignored). dotsPerMeter
// is stored as the picture's resolution.
QByteArray encodeBmp24(const QImage& image, int dotsPerMeter);

// The bytes of an 8-bit bitmap: indices holds one palette index per pixel,
// row by row from the top; palette has at most 256 colours.
QByteArray encodeBmp8(int width, int height, const QByteArray& indices, const QList<QRgb>& palette, int dotsPerMeter);

}  // namespace skin
