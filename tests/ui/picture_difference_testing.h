// SPDX-License-Identifier: MIT
// Two pictures compared as a person would see them, not byte for byte.
// Anti-aliased edges are blended, and premultiplied colours converted back,
// by code that Qt picks by the processor's instruction sets, so a colour may
// differ by a level or two between processors. A picture scaled from another
// size, a shifted line or a missing pixel differs by far more.
#pragma once

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>

// Every channel of every pixel, alpha included, may differ by at most this
// many levels (of 255), so that a pixel can neither appear nor vanish.
constexpr int pictureChannelTolerance = 4;

// Empty when `actual` has the size of `expected` and every channel is within
// pictureChannelTolerance; otherwise the first difference, in words.
inline QString pictureDifference(const QImage& expected, const QImage& actual)
{
    const QImage before = expected.convertToFormat(QImage::Format_ARGB32);
    const QImage after = actual.convertToFormat(QImage::Format_ARGB32);
    if (before.isNull() || after.isNull())
        return QStringLiteral("a picture does not load");
    if (before.size() != after.size()) {
        return QStringLiteral("the size is %1 × %2, expected %3 × %4")
            .arg(after.width())
            .arg(after.height())
            .arg(before.width())
            .arg(before.height());
    }
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QRgb a = before.pixel(x, y);
            const QRgb b = after.pixel(x, y);
            const int largest = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            if (largest > pictureChannelTolerance) {
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(b, 8, 16, QLatin1Char('0'))
                    .arg(a, 8, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}
