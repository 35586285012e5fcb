// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace jkv::roulette {

// The wheel turns for 14 s of the clock, its frames slowing from 20 ms apart by 10 % a frame.
constexpr long long kSpinMs = 14000;
constexpr double kFirstFrameDelayMs = 20;
constexpr double kFrameDelayGrowth = 1.1;
constexpr int kWheelFrames = 8;

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// Where the wheel's frames are painted, in pixels of the table picture: centred across it, a
// fifth of the free height from its top. Sizes in twips; tx, ty are twips per pixel.
PixelPoint wheel_position(double table_width, double table_height, double frame_width,
                          double frame_height, double tx = 15, double ty = 15);

} // namespace jkv::roulette
