#include "drawing/draw_transparent.h"

#include "drawing/picture_box.h"

namespace jkv {

void draw_transparent(QWidget* destination, const QPixmap& picture, int x, int y,
                      QColor transparent_colour) {
    auto* box = qobject_cast<PictureBox*>(destination);
    if (!box || picture.isNull())
        return;
    const QImage source = picture.toImage().convertToFormat(QImage::Format_RGB32);
    const int w = source.width();
    const int h = source.height();
    const QRgb key = transparent_colour.rgb();

    // What the box shows under the picture, the controls lying on it included.
    QImage block = box->shown(QRect(x, y, w, h));

    // Per pixel, the mask is all ones where the picture is opaque and zero on the key colour;
    // the block keeps the background where it is zero and takes the picture where it is set.
    for (int row = 0; row < h; ++row) {
        const QRgb* __restrict src = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        QRgb* __restrict dst = reinterpret_cast<QRgb*>(block.scanLine(row));
        for (int col = 0; col < w; ++col) {
            const QRgb mask = ((src[col] | 0xff000000u) == key) ? 0u : 0xffffffffu;
            dst[col] = (dst[col] & ~mask) | (src[col] & mask);
        }
    }

    box->paint_block(x, y, block);
}

} // namespace jkv
