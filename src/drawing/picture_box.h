#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace jkv {

class PaintLayer;

// A picture box: a persistent picture, and a paint layer above it and everything lying on it
// that holds what has been painted since the last refresh.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Sets the persistent picture (stretched to the box when their sizes differ).
    void set_picture(const QPixmap& picture);
    const QImage& picture() const { return picture_; }
    // The paint layer: transparent where nothing has been painted.
    const QImage& layer() const { return layer_; }

    // What the box shows in the area, the controls lying on it included; beyond its edges, the
    // box's background colour.
    QImage shown(const QRect& area) const;
    QImage shown() const { return shown(rect()); }

    // One paint of an opaque block of pixels at (x, y) onto the paint layer.
    void paint_block(int x, int y, const QImage& block);
    // Clears the paint layer, so that the picture and what lies on it show again.
    void refresh();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;

  private:
    void fit_picture();
    QImage source_;  // as set
    QImage picture_; // at the box's size
    QImage layer_;
    PaintLayer* overlay_ = nullptr;
};

} // namespace jkv
