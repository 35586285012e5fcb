// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantise.h"

#include <algorithm>
#include <array>
#include <vector>

namespace artgen {

namespace {

using Box = std::vector<QRgb>;

// Reduces a picture to a short palette by median cut. The pixels start out in one box, and a box
// is cut at its middle pixel along its widest channel until there are n boxes or none has any
// spread left. The average of a box then becomes one palette entry.
int channel(QRgb c, int k) {
    return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c);
}

// Gives the channel and its spread; a tie goes to the earlier channel, and an empty box yields {0,
// -1}.
std::pair<int, int> widest(const Box& box) {
    int best_k = 0, best_range = -1;
    for (int k = 0; k < 3; ++k) {
        int lo = 255, hi = 0;
        for (QRgb c : box) {
            lo = std::min(lo, channel(c, k));
            hi = std::max(hi, channel(c, k));
        }
        if (hi - lo > best_range) {
            best_range = hi - lo;
            best_k = k;
        }
    }
    return {best_k, best_range};
}

} // namespace

QVector<QRgb> median_cut_palette(const QImage& img, int n) {
    const QImage src = img.convertToFormat(QImage::Format_RGB32);
    std::vector<Box> boxes(1);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            boxes[0].push_back(src.pixel(x, y) | 0xFF000000u);
    while (int(boxes.size()) < n) {
        // Split the box whose colours spread widest, weighted by how many pixels it holds.
        size_t pick = 0;
        long best = -1;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].size() < 2)
                continue;
            const long score = long(widest(boxes[i]).second) * long(boxes[i].size());
            if (score > best) {
                best = score;
                pick = i;
            }
        }
        // No spread is left to cut, so a picture of few colours ends with fewer than n entries.
        if (best <= 0)
            break;
        Box& box = boxes[pick];
        const int k = widest(box).first;
        std::sort(box.begin(), box.end(),
                  [k](QRgb a, QRgb b) { return channel(a, k) < channel(b, k); });
        // The picked box holds at least two pixels, so neither half is empty: five split into 2
        // and 3. The box must be shortened before push_back, which may move the vector's storage
        // and leave the reference dangling.
        Box upper(box.begin() + long(box.size() / 2), box.end());
        box.resize(box.size() / 2);
        boxes.push_back(std::move(upper));
    }
    QVector<QRgb> palette;
    for (const Box& box : boxes) {
        if (box.empty())
            continue;
        std::array<long, 3> sum{0, 0, 0};
        for (QRgb c : box)
            for (int k = 0; k < 3; ++k)
                sum[size_t(k)] += channel(c, k);
        const long m = long(box.size());
        palette.push_back(qRgb(int(sum[0] / m), int(sum[1] / m), int(sum[2] / m)));
    }
    return palette;
}

} // namespace artgen
