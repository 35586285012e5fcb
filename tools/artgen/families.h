// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paint_kit.h"

namespace artgen {

// Each family paints its pictures in memory; main writes them and the contact sheet.
Pictures paint_chips();
Pictures paint_cards();
Pictures paint_slots();
Pictures paint_roulette();
Pictures paint_felts();
Pictures paint_backs();
Pictures paint_welcome();

// Pieces shared between families.
QImage chip_icon(int value);
QImage money_bag(int w, int h);
QImage roulette_icon();
// A card face at four times the strip's size (260 x 292), for pictures that show cards large.
QImage card_face_big(int rank, int suit);
QImage slots_icon();

// The shoe stands on a plain leather mat printed on every card felt; the shoe picture's
// background is the mat, so the picture sits on any felt without an edge.
inline const QColor kShoeMat(46, 30, 22);
void paint_shoe_mat(QPainter& p, const QRectF& shoe);

} // namespace artgen
