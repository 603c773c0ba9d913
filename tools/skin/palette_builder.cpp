// SPDX-License-Identifier: MIT
#include "palette_builder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace skin {
namespace {

constexpr int paletteSize = 256;
// A colour covering at least this many pixels is part of a surface or a
// line, where the smallest error would show; it is kept exactly.
constexpr int exactAreaPixels = 12;
// Entries left for the edge colours even when many surfaces are kept.
constexpr int minimumSharedEntries = 64;

struct ColourCount {
    QRgb colour;
    int count;
};
using Box = std::vector<ColourCount>;

int channel(QRgb colour, int which) { return which == 0 ? qRed(colour) : which == 1 ? qGreen(colour) : qBlue(colour); }

// The channel with the widest spread in a box, and that spread.
std::pair<int, int> widestChannel(const Box& box)
{
    int best = 0;
    int bestRange = -1;
    for (int which = 0; which < 3; ++which) {
        const auto [low, high] =
            std::minmax_element(box.begin(), box.end(), [which](const ColourCount& a, const ColourCount& b) {
                return channel(a.colour, which) < channel(b.colour, which);
            });
        const int range = channel(high->colour, which) - channel(low->colour, which);
        if (range > bestRange) {
            best = which;
            bestRange = range;
        }
    }
    return {best, bestRange};
}

// Splits the box at the median pixel along its widest channel.
std::pair<Box, Box> splitBox(Box box)
{
    const int which = widestChannel(box).first;
    std::stable_sort(box.begin(), box.end(), [which](const ColourCount& a, const ColourCount& b) {
        return channel(a.colour, which) < channel(b.colour, which);
    });
    long long total = 0;
    for (const ColourCount& entry : box)
        total += entry.count;
    long long running = 0;
    // Both halves keep at least one colour: the cut lies in [1, size - 1].
    std::size_t cut = 1;
    for (; cut + 1 < box.size(); ++cut) {
        running += box[cut - 1].count;
        if (2 * running >= total)
            break;
    }
    return {Box(box.begin(), box.begin() + long(cut)), Box(box.begin() + long(cut), box.end())};
}

// The pixel-weighted mean colour of a box.
QRgb meanColour(const Box& box)
{
    long long sum[3] = {0, 0, 0};
    long long total = 0;
    for (const ColourCount& entry : box) {
        for (int which = 0; which < 3; ++which)
            sum[which] += channel(entry.colour, which) * entry.count;
        total += entry.count;
    }
    const auto mean = [total](long long s) { return int((s + total / 2) / total); };
    return qRgb(mean(sum[0]), mean(sum[1]), mean(sum[2]));
}

std::vector<QRgb> medianCut(const Box& colours, int entries)
{
    std::vector<Box> boxes{colours};
    while (int(boxes.size()) < entries) {
        // Step 1: the box whose colours spread widest is split next.
        auto widest = boxes.end();
        int widestRange = 0;
        for (auto box = boxes.begin(); box != boxes.end(); ++box) {
            const int range = box->size() > 1 ? widestChannel(*box).second : 0;
            if (range > widestRange) {
                widest = box;
                widestRange = range;
            }
        }
        if (widest == boxes.end())
            break;
        // Step 2: replace it by its two halves.
        auto [low, high] = splitBox(*widest);
        *widest = std::move(low);
        boxes.push_back(std::move(high));
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes)
        palette.push_back(meanColour(box));
    return palette;
}

// Perceptual weights: the eye is most sensitive to green, least to blue.
int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

int nearestIndex(const QList<QRgb>& palette, QRgb colour)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < int(palette.size()); ++i) {
        const int d = distance(palette[i], colour);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

IndexedPicture buildIndexedPicture(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    // Step 1: count the colours, the most used first.
    std::map<QRgb, int> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++histogram[line[x] | 0xff000000u];
    }
    std::vector<ColourCount> byUse;
    for (const auto& [colour, count] : histogram)
        byUse.push_back({colour, count});
    std::stable_sort(byUse.begin(), byUse.end(),
                     [](const ColourCount& a, const ColourCount& b) { return a.count > b.count; });

    // Step 2: surfaces and lines keep their colours exactly.
    IndexedPicture result;
    const bool fits = int(byUse.size()) <= paletteSize;
    const int exactLimit = fits ? paletteSize : paletteSize - minimumSharedEntries;
    std::size_t next = 0;
    for (; next < byUse.size() && int(result.palette.size()) < exactLimit; ++next) {
        if (!fits && byUse[next].count < exactAreaPixels)
            break;
        result.palette.append(byUse[next].colour);
    }

    // Step 3: the remaining edge colours share the free entries.
    if (next < byUse.size()) {
        const Box rest(byUse.begin() + long(next), byUse.end());
        for (QRgb colour : medianCut(rest, paletteSize - int(result.palette.size())))
            result.palette.append(colour);
    }

    // Step 4: every pixel takes its nearest palette colour.
    std::map<QRgb, char> indexOf;
    for (const auto& entry : histogram)
        indexOf[entry.first] = char(nearestIndex(result.palette, entry.first));
    result.indices.reserve(qsizetype(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            result.indices.append(indexOf[line[x] | 0xff000000u]);
    }
    return result;
}

}  // namespace skin
