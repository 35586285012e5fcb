// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace jkv {

// Where a chip placed on a wager area lies, in twips of the area's container. The area is given
// by its rectangle; (x, y) is the release point inside it, r1 and r2 uniform in [0, 1).
struct TwipsRect {
    double left, top, width, height;
};
struct TwipsPoint {
    double x, y;
};

// The slot machine: a dropped chip is centred on the release point (the 480-twip chip less 250);
// a double-clicked one lies at a random fraction of the area's width in both directions, its y
// raised to 300.
TwipsPoint slot_drop_position(TwipsRect area, TwipsPoint at);
TwipsPoint slot_double_click_position(TwipsRect area, double r1, double r2);

// The card tables: the release point's y is raised to 600 (keeping the chip below the caption at
// the top of the wager label), the chip lies 250 left and 300 up of it; a double-clicked chip
// lies at 0.6 of a random fraction of the size area's width and height, y raised to 300.
inline constexpr double kCardDropFloor = 600;
TwipsPoint card_drop_position(TwipsRect area, TwipsPoint at);
TwipsPoint card_double_click_position(TwipsRect area, TwipsRect size_area, double r1, double r2);

} // namespace jkv
