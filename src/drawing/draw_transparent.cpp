#include "drawing/draw_transparent.h"

#include "drawing/picture_box.h"

#include <QPainter>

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

    // The background under the picture; what lies beyond the box stays the box's colour.
    QImage block(w, h, QImage::Format_RGB32);
    block.fill(box->palette().color(QPalette::Window));
    {
        QPainter p(&block);
        p.drawImage(QPoint(0, 0), box->surface(), QRect(x, y, w, h));
    }

    // Mask: set where the picture is opaque.
    QImage mask(w, h, QImage::Format_Grayscale8);
    for (int row = 0; row < h; ++row) {
        const auto* src = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        uchar* m = mask.scanLine(row);
        for (int col = 0; col < w; ++col)
            m[col] = (src[col] | 0xff000000u) == key ? 0 : 0xff;
    }

    // Background where the mask is clear, the picture where it is set.
    for (int row = 0; row < h; ++row) {
        const auto* src = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        const uchar* m = mask.constScanLine(row);
        auto* dst = reinterpret_cast<QRgb*>(block.scanLine(row));
        for (int col = 0; col < w; ++col)
            dst[col] = (dst[col] & ~QRgb(m[col] ? 0xffffffffu : 0u)) |
                       (src[col] & QRgb(m[col] ? 0xffffffffu : 0u));
    }

    box->paint_block(x, y, block);
}

} // namespace jkv
