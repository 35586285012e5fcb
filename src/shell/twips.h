#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace jkv {

// Positions and sizes are kept in twips, as the layouts give them; the screen has 15 twips a pixel.
constexpr double kTwipsPerPixel = 15.0;

inline int px(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
inline double twips(int pixels) {
    return pixels * kTwipsPerPixel;
}
inline QPoint px_point(double left, double top) {
    return {px(left), px(top)};
}
inline QSize px_size(double width, double height) {
    return {px(width), px(height)};
}
inline QRect px_rect(double left, double top, double width, double height) {
    return {px(left), px(top), px(width), px(height)};
}

} // namespace jkv
