// SPDX-License-Identifier: MIT
#include "bmp_writer.h"

#include <QtEndian>

#include <cstdint>

namespace skin {
namespace {

constexpr int fileHeaderSize = 14;
constexpr int infoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr int paletteEntrySize = 4;  // blue, green, red, reserved
constexpr std::uint32_t biRgb = 0;  // no compression

// Rows of a bitmap start on four-byte boundaries.
int paddedRowSize(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

void append16(QByteArray& out, std::uint16_t value)
{
    // Goes through a byte buffer so the low byte comes first whatever the host's byte order.
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void append32(QByteArray& out, std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// BITMAPFILEHEADER followed by BITMAPINFOHEADER.
QByteArray headers(int width, int height, int bitsPerPixel, int paletteSize, int dotsPerMeter)
{
    // The palette sits between the headers and the pixels: without one the pixels start at byte
    // 54, with 256 colours at 54 + 1024 = 1078.
    const int pixelOffset = fileHeaderSize + infoHeaderSize + paletteSize * paletteEntrySize;
    const int imageSize = paddedRowSize(width, bitsPerPixel) * height;
    QByteArray out;
    out.append("BM");
    append32(out, std::uint32_t(pixelOffset + imageSize));
    append32(out, 0);  // two reserved words
    append32(out, std::uint32_t(pixelOffset));

    append32(out, infoHeaderSize);
    append32(out, std::uint32_t(width));
    append32(out, std::uint32_t(height));  // positive height: rows bottom-up
    append16(out, 1);  // planes
    append16(out, std::uint16_t(bitsPerPixel));
    append32(out, biRgb);
    append32(out, std::uint32_t(imageSize));
    append32(out, std::uint32_t(dotsPerMeter));
    append32(out, std::uint32_t(dotsPerMeter));
    append32(out, std::uint32_t(paletteSize));  // colours used
    append32(out, 0);  // all colours important
    return out;
}

}  // namespace

QByteArray encodeBmp24(const QImage& image, int dotsPerMeter)
{
    // Gives every pixel the 32-bit QRgb layout that the scan line cast below depends on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int rowSize = paddedRowSize(rgb.width(), 24);
    QByteArray out = headers(rgb.width(), rgb.height(), 24, 0, dotsPerMeter);
    // The last image row is written first, to match the positive height in the header.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        // Starting from zeros leaves the padding in place: 479 pixels fill 1437 bytes of a
        // 1440-byte row, and the last 3 stay zero.
        QByteArray row(rowSize, '\0');
        const auto* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            row[3 * x] = char(qBlue(pixels[x]));
            row[3 * x + 1] = char(qGreen(pixels[x]));
            row[3 * x + 2] = char(qRed(pixels[x]));
        }
        out.append(row);
    }
    return out;
}

// indices must hold width * height bytes with no row padding; with fewer, mid returns short rows
// and the data no longer matches the sizes in the headers.
QByteArray encodeBmp8(int width, int height, const QByteArray& indices, const QList<QRgb>& palette, int dotsPerMeter)
{
    const int rowSize = paddedRowSize(width, 8);
    QByteArray out = headers(width, height, 8, int(palette.size()), dotsPerMeter);
    // Writes exactly palette.size() entries, the count from which the headers worked out the pixel
    // offset.
    for (const QRgb colour : palette) {
        const char entry[4] = {char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour)), 0};
        out.append(entry, 4);
    }
    for (int y = height - 1; y >= 0; --y) {
        // Widening y before multiplying keeps the offset of a large picture from overflowing int.
        QByteArray row = indices.mid(qsizetype(y) * width, width);
        // A width of 5 gives 8-byte rows, so 3 zero bytes are added; a width divisible by four
        // adds none.
        row.append(QByteArray(rowSize - width, '\0'));
        out.append(row);
    }
    return out;
}

}  // namespace skin
