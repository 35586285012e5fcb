// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The positions of a card sliding from one place to another in equal moves, in twips.

#include <vector>

namespace jkv {

struct SlidePoint {
    double left = 0;
    double top = 0;
    bool operator==(const SlidePoint&) const = default;
};

// Move k (1..moves) is at from + k * (to - from) / moves; the last one is exactly `to`.
// No moves for moves < 1.
inline std::vector<SlidePoint> slide_path(SlidePoint from, SlidePoint to, int moves) {
    std::vector<SlidePoint> path;
    for (int k = 1; k <= moves; ++k)
        path.push_back({from.left + k * (to.left - from.left) / moves,
                        from.top + k * (to.top - from.top) / moves});
    return path;
}

} // namespace jkv
