// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A picture strip: one picture cut into rows x columns of equal cells, numbered row by row from
// 0 at the top left. The cell size is the picture's size divided by the columns and the rows, in
// pixels of its 1x file: a 2x strip has cells of twice as many pixels, of the same cell size, and
// its cells keep the strip's device pixel ratio.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <vector>

namespace jkv {

class PictureClip {
  public:
    PictureClip(int rows, int columns) : rows_(rows), columns_(columns) {}

    // Takes the picture and cuts it; false (and no cells) for a null picture or one smaller than
    // one pixel a cell.
    bool set_picture(const QImage& picture);
    // Loads the picture from a file; false when it is missing or cannot be read.
    bool load(const QString& path);

    bool is_loaded() const { return !cells_.empty(); }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int cell_count() const { return rows_ * columns_; }
    QSize cell_size() const { return cell_size_; }
    // Cell i; a null image outside 0..cell_count()-1 or when nothing is loaded.
    QImage cell_image(int i) const;
    QPixmap cell(int i) const;

  private:
    int rows_;
    int columns_;
    QSize cell_size_;
    int factor_ = 1;
    std::vector<QImage> cells_;
};

} // namespace jkv
