#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace jkv {

// A picture box: a persistent picture, and what has been painted over it since the last refresh.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Sets the persistent picture (scaled to the box when their sizes differ) and clears drawings.
    void set_picture(const QPixmap& picture);
    const QImage& picture() const { return picture_; }
    // What the box shows: the picture with the drawings over it.
    const QImage& surface() const { return surface_; }

    // One paint of an opaque block of pixels at (x, y) of the box.
    void paint_block(int x, int y, const QImage& block);
    // Clears the drawings so that the picture shows alone again.
    void refresh();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void rebuild_surface();
    QImage source_;  // as loaded
    QImage picture_; // as shown, the box's size
    QImage surface_;
};

} // namespace jkv
