// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/draw_transparent.h"

#include "drawing/picture_box.h"

#include <QPainter>
#include <deque>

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
QImage resampled(const QImage& source, QSize size, QRgb key) {
    QImage keyed = source.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < keyed.height(); ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(keyed.scanLine(row));
        for (int col = 0; col < keyed.width(); ++col)
            if ((line[col] | 0xff000000u) == key)
                line[col] = 0;
    }
    return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The resampled pictures of the last draws: a spin shows the same eight frames over and over.
const QImage& resampled_cached(const QPixmap& picture, const QImage& source, QSize size, QRgb key) {
    struct Entry {
        qint64 picture;
        QSize size;
        QRgb key;
        QImage image;
    };
    static std::deque<Entry> cache;
    for (const Entry& e : cache)
        if (e.picture == picture.cacheKey() && e.size == size && e.key == key)
            return e.image;
    if (cache.size() >= 16)
        cache.pop_front();
    cache.push_back({picture.cacheKey(), size, key, resampled(source, size, key)});
    return cache.back().image;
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
    if (source.size() == device.size()) {
        mask_into(block, source, key);
    } else {
        QPainter p(&block);
        p.drawImage(0, 0, resampled_cached(picture, source, device.size(), key));
    }
    box->paint_block(device.topLeft(), block);
}

} // namespace jkv
