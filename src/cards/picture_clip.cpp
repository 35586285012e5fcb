// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/picture_clip.h"

#include "shell/data_files.h"
#include "shell/twips.h"

namespace jkv {

// Cuts a strip into separate images once, when it is set, so that later look-ups only index
// `cells_`. The old cells go first, so a refused picture leaves the clip empty.
bool PictureClip::set_picture(const QImage& picture) {
    cells_.clear();
    cell_size_ = {};
    if (picture.isNull() || rows_ <= 0 || columns_ <= 0)
        return false;
    // Whole pixels only: a strip 100 pixels wide in 3 columns gives cells of 33, and the last
    // pixel column is unused.
    const int w = picture.width() / columns_;
    const int h = picture.height() / rows_;
    if (w <= 0 || h <= 0)
        return false;
    factor_ = picture_factor(picture);
    cell_size_ = {w / factor_, h / factor_};
    cells_.reserve(static_cast<std::size_t>(cell_count()));
    for (int i = 0; i < cell_count(); ++i) {
        // With 4 columns, cell 5 is column 1 of row 1.
        QImage cell = picture.copy((i % columns_) * w, (i / columns_) * h, w, h);
        cell.setDevicePixelRatio(picture.devicePixelRatio());
        cells_.push_back(std::move(cell));
    }
    return true;
}

bool PictureClip::load(const QString& path) {
    QImage picture = read_picture_file(path);
    if (picture.isNull()) {
        // A null picture drops the earlier cells, so is_loaded() is false after a failed load.
        set_picture(QImage());
        return false;
    }
    picture.setDevicePixelRatio(1.0 / table_scale());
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
