// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>

class QWidget;

namespace jkv {

// Paints the picture with its top left at pixel (x, y) of a picture box, leaving the box's pixels
// under every pixel of the key colour as they were. The box gets one single paint; the picture
// is not changed. Any other kind of destination is ignored.
//
// The picture covers its device-independent size; on a box of the picture's own density every
// device pixel is either the picture's or the box's, and at any other density (a 1x picture on a
// 2x screen, a 2x one at 150 %) the picture is resampled with the key colour as transparency,
// so that its edge is smooth and no key colour shows.
void draw_transparent(QWidget* destination, const QPixmap& picture, int x, int y,
                      QColor transparent_colour);

} // namespace jkv
