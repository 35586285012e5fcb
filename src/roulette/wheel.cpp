// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/wheel.h"

#include <cmath>

namespace jkv::roulette {

// Works out where the wheel's frames go, rounding to whole twips and then to pixels: 1003 free
// twips across give 502, then 33 pixels at 15 each.
PixelPoint wheel_position(double table_width, double table_height, double frame_width,
                          double frame_height, double tx, double ty) {
    const double y = std::nearbyint((table_height - frame_height) / 5);
    const double x = std::nearbyint((table_width - frame_width) / 2);
    return {static_cast<int>(std::nearbyint(x / tx)), static_cast<int>(std::nearbyint(y / ty))};
}

} // namespace jkv::roulette
