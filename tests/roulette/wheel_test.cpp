// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/wheel.h"

#include <gtest/gtest.h>

namespace jkv::roulette {
namespace {

// Checks where the wheel is placed: half the spare width from the left, a fifth of the spare
// height from the top.
TEST(RouletteWheel, PaintedCentredAcrossAndAFifthDown) {
    // (9600 - 3210) / 2 = 3195 and (5250 - 3210) / 5 = 408; at 15 units a pixel these give 213 and
    // 27.2, cut to 27.
    EXPECT_EQ(wheel_position(9600, 5250, 3210, 3210), (PixelPoint{213, 27}));
    EXPECT_EQ(wheel_position(9600, 5250, 0, 0), (PixelPoint{320, 70}));
    // The last two arguments are the units per pixel: 3195 / 12 = 266.25 gives 266, and 408 / 12
    // gives 34.
    EXPECT_EQ(wheel_position(9600, 5250, 3210, 3210, 12, 12), (PixelPoint{266, 34}));
}

} // namespace
} // namespace jkv::roulette
