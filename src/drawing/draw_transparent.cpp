#include "drawing/draw_transparent.h"

#include "drawing/picture_box.h"

#include <QPainter>

namespace jkv {

namespace {

// The block keeps the background where the mask is zero (the key colour) and takes the picture
// where it is all ones.
void mask_into(QImage& block, const QImage& source, QRgb key) {
    for (int row = 0; row < source.height(); ++row) {
        const QRgb* __restrict src = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        QRgb* __restrict dst = reinterpret_cast<QRgb*>(block.scanLine(row));
        for (int col = 0; col < source.width(); ++col) {
            const QRgb mask = ((src[col] | 0xff000000u) == key) ? 0u : 0xffffffffu;
            dst[col] = (dst[col] & ~mask) | (src[col] & mask);
        }
    }
}

// The picture at another size: the key colour made transparent first, so that resampling blends
// the edge with the background and never with the key colour.
void resampled_into(QImage& block, const QImage& source, QRgb key) {
    QImage keyed = source.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < keyed.height(); ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(keyed.scanLine(row));
        for (int col = 0; col < keyed.width(); ++col)
            if ((line[col] | 0xff000000u) == key)
                line[col] = 0;
    }
    const QImage scaled =
        keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(block.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&block);
    p.drawImage(0, 0, scaled);
}

} // namespace

void draw_transparent(QWidget* destination, const QPixmap& picture, int x, int y,
                      QColor transparent_colour) {
    auto* box = qobject_cast<PictureBox*>(destination);
    if (!box || picture.isNull())
        return;
    QImage source = picture.toImage().convertToFormat(QImage::Format_RGB32);
    source.setDevicePixelRatio(1);
    const QSizeF size = picture.deviceIndependentSize();
    const QRect device = box->device_rect(QRectF(QPointF(x, y), size));
    if (device.isEmpty())
        return;
    const QRgb key = transparent_colour.rgb();

    // What the box shows under the picture, the controls lying on it included.
    QImage block = box->shown_device(device);
    if (source.size() == device.size())
        mask_into(block, source, key);
    else
        resampled_into(block, source, key);
    box->paint_block(device.topLeft(), block);
}

} // namespace jkv
