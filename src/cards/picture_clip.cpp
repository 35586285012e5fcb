#include "cards/picture_clip.h"

namespace jkv {

bool PictureClip::set_picture(const QImage& picture) {
    cells_.clear();
    cell_size_ = {};
    if (picture.isNull() || rows_ <= 0 || columns_ <= 0)
        return false;
    const int w = picture.width() / columns_;
    const int h = picture.height() / rows_;
    if (w <= 0 || h <= 0)
        return false;
    cell_size_ = {w, h};
    cells_.reserve(static_cast<std::size_t>(cell_count()));
    for (int i = 0; i < cell_count(); ++i)
        cells_.push_back(picture.copy((i % columns_) * w, (i / columns_) * h, w, h));
    return true;
}

bool PictureClip::load(const QString& path) {
    QImage picture;
    if (!picture.load(path)) {
        set_picture(QImage());
        return false;
    }
    return set_picture(picture);
}

QImage PictureClip::cell_image(int i) const {
    if (i < 0 || i >= static_cast<int>(cells_.size()))
        return {};
    return cells_[static_cast<std::size_t>(i)];
}

QPixmap PictureClip::cell(int i) const {
    return QPixmap::fromImage(cell_image(i));
}

} // namespace jkv
