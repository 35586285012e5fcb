// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The eight card-back designs and their eight shoe pictures, compiled into the program. The
// build embeds the generated artwork (":/cardbacks/design0.bmp" .. "design7.bmp", 64 x 72, and
// ":/cardbacks/shoes.bmp", 83 x 472, cell i going with design i); any part missing from the
// build is painted here instead, so the chooser and the tables always have pictures.

#include <QImage>
#include <QSize>

namespace jkv {

constexpr int kCardbackDesigns = 8;
constexpr QSize kCardbackSize{64, 72};
constexpr QSize kShoeCellSize{83, 59};

// Design i (0..7): the embedded picture, or the painted one when it is not in the build. At
// factor 2 or 3 the embedded variant of that many pixels to each ("design0@2x.png"), its device
// pixel ratio the factor; the 1x picture when the build has no such variant.
QImage cardback_design(int i, int factor = 1);
// The strip of eight shoe cells, 83 x 472: the embedded one, or painted; at factor 2 or 3 as
// the designs.
QImage shoe_strip(int factor = 1);
// The factor of the pictures that match today's density: 1, 2 or 3.
int picture_factor_for_density(double density);

// The painted stand-ins (also used for a missing "cardback.bmp" or "shoe.bmp").
QImage painted_cardback(int i);
QImage painted_shoe(int i);
QImage painted_shoe_strip();

} // namespace jkv
