// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace jkv {

class PaintLayer;

// A picture box: a persistent picture, and a paint layer above it and everything lying on it
// that holds what has been painted since the last refresh. Both are kept in device pixels (the
// box's size times its device pixel ratio), so what is painted is as sharp as the screen, at
// fractional ratios too.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Sets the persistent picture (stretched to the box when their sizes differ).
    void set_picture(const QPixmap& picture);
    // The persistent picture at the box's size, in device pixels.
    const QImage& picture() const { return picture_; }
    // The paint layer, in device pixels: transparent where nothing has been painted.
    const QImage& layer() const { return layer_; }
    // Device pixels a pixel of the box.
    double density() const;
    // The device pixels of the box's pixel rectangle: edges rounded, so that touching rectangles
    // touch.
    QRect device_rect(const QRectF& area) const;

    // What the box shows in the device rectangle, the controls lying on it included; beyond its
    // edges, the box's background colour.
    QImage shown_device(const QRect& device_area) const;
    // The same for a rectangle of box pixels (device pixels at ratio 1).
    QImage shown(const QRect& area) const { return shown_device(device_rect(area)); }
    QImage shown() const { return shown(rect()); }

    // One paint of an opaque block of device pixels with its top left at device pixel `at`.
    void paint_block(QPoint at, const QImage& block);
    // Clears the paint layer, so that the picture and what lies on it show again.
    void refresh();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

  private:
    void fit_picture();
    QImage source_;  // as set
    QImage picture_; // at the box's size in device pixels
    QImage layer_;
    double fitted_density_ = 0;
    PaintLayer* overlay_ = nullptr;
};

} // namespace jkv
