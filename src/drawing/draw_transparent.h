#pragma once

#include <QColor>
#include <QPixmap>

class QWidget;

namespace jkv {

// Paints the picture with its top left at pixel (x, y) of a picture box, leaving the box's pixels
// under every pixel of the key colour as they were. The box gets one single paint; the picture
// is not changed. Any other kind of destination is ignored.
void draw_transparent(QWidget* destination, const QPixmap& picture, int x, int y,
                      QColor transparent_colour);

} // namespace jkv
