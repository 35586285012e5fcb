// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/placement.h"

#include <algorithm>

namespace jkv {

// Turns a release point or two random fractions into a chip position, measured from the area's
// top-left corner; the caller supplies the random numbers, so equal input gives equal results.
TwipsPoint slot_drop_position(TwipsRect area, TwipsPoint at) {
    return {area.left + at.x - 250, area.top + at.y - 250};
}

TwipsPoint slot_double_click_position(TwipsRect area, double r1, double r2) {
    const double x = r1 * area.width;
    double y = r2 * area.width; // the width, not the height
    if (y <= 300)
        y = 300;
    return {area.left + x, area.top + y};
}

TwipsPoint card_drop_position(TwipsRect area, TwipsPoint at) {
    // A release at y 200 counts as 600, which puts the chip 300 below the area's top.
    const double y = std::max(at.y, kCardDropFloor);
    return {area.left + at.x - 250, area.top + y - 300};
}

TwipsPoint card_double_click_position(TwipsRect area, TwipsRect size_area, double r1, double r2) {
    const double x = 0.6 * r1 * size_area.width;
    double y = 0.6 * r2 * size_area.height;
    if (y <= 300)
        y = 300;
    return {area.left + x, area.top + y};
}

} // namespace jkv
