// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

class QPainter;
class QRect;
class QRectF;

// The slot machine's pictures, from the data directory or, when a file is missing, painted
// here with the same geometry.
namespace jkv {
namespace slot_machine {

// "slots_reels.bmp": 50 x 400, 16 cells of 50 x 25 in the strip's symbol order.
QPixmap reel_strip();
// "slots_payoffs.bmp": 50 x 300, lemon, bell, cherries, orange, plum, bar at rows 16, 57, 105,
// 155, 208, 258, each 35 high.
QPixmap payoff_strip();
inline constexpr int kPayoffRows[6] = {16, 57, 105, 155, 208, 258}; // lemon ... bar
inline constexpr int kPayoffCellHeight = 35;
// "slots_sign.bmp": the small payoff picture.
QPixmap payoff_sign();

// The cabinet on curtains, painted when "slots_cabinet.bmp" is missing.
void paint_cabinet(QPainter& p, const QRect& box);
// One symbol (by its code) painted into a box.
void paint_symbol(QPainter& p, const QRectF& box, int code);

} // namespace slot_machine
} // namespace jkv
