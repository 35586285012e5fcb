// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>

namespace jkv {

// Positions and sizes are kept in twips, as the layouts give them; at 100 % the screen has 15
// twips a pixel. The table size the player chooses scales every conversion alike.
constexpr double kTwipsPerPixel = 15.0;

// The table sizes the View menu offers, smallest first, and the bounds of any other (a window
// dragged larger or maximised; the pictures go up to three times their size).
inline constexpr double kTableScales[] = {1.0, 1.5, 2.0};
inline constexpr double kSmallestTableScale = 1.0;
inline constexpr double kLargestTableScale = 3.0;
// A table's client area at 100 %, in pixels: the size every table scales.
inline constexpr double kTableClientWidthPx = 640;
inline constexpr double kTableClientHeightPx = 460;

namespace detail {
inline double& table_scale_value() {
    static double scale = 1.0;
    return scale;
}
} // namespace detail

// The table size: 1 at 100 %, 1.5 at 150 %. Windows made afterwards are laid out at it; an open
// window keeps the size it was made at.
inline double table_scale() {
    return detail::table_scale_value();
}
inline void set_table_scale(double scale) {
    detail::table_scale_value() = std::clamp(scale, kSmallestTableScale, kLargestTableScale);
}

inline int px(double twips) {
    return static_cast<int>(std::lround(twips * table_scale() / kTwipsPerPixel));
}
inline double twips(double pixels) {
    return pixels * kTwipsPerPixel / table_scale();
}
// A line or margin drawn n pixels wide at 100 %, at the table size: never thinner than a pixel.
inline int px_line(int pixels_at_100) {
    return std::max(1, static_cast<int>(std::lround(pixels_at_100 * table_scale())));
}
inline QPoint px_point(double left, double top) {
    return {px(left), px(top)};
}
inline QSize px_size(double width, double height) {
    return {px(width), px(height)};
}
// Edges rounded, not sizes: rectangles that touch in twips touch on the screen at every size.
inline QRect px_rect(double left, double top, double width, double height) {
    const int l = px(left), t = px(top);
    return {l, t, px(left + width) - l, px(top + height) - t};
}

} // namespace jkv
