// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

namespace jkv {

// A picture from the data directory at the density of the screens and the table size (see
// load_data_picture); a null pixmap when the file is missing or unreadable.
QPixmap load_picture(const QString& name);

// The rectangle of a picture strip given in pixels of its 1x file, cut from the strip at whatever
// density it was loaded, keeping its device pixel ratio.
QPixmap picture_cell(const QPixmap& strip, const QRect& cell_1x);

// A picture on a window: the pixmap stretched over the widget (or drawn at its own size), or,
// while there is none, whatever the fallback paints. Clicks are reported to the callbacks.
class Picture : public QWidget {
    Q_OBJECT
  public:
    using Painter = std::function<void(QPainter&, const QRect&)>;
    explicit Picture(QWidget* parent = nullptr);

    void set_picture(const QPixmap& picture, bool stretch = true);
    const QPixmap& picture() const { return picture_; }
    void set_fallback(Painter fallback);

    std::function<void(QMouseEvent*)> on_press;
    std::function<void()> on_click;
    std::function<void()> on_double_click;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    const QPixmap& fitted();
    QPixmap picture_;
    QPixmap fitted_; // the picture at the widget's device pixels
    qint64 fitted_key_ = 0;
    bool stretch_ = true;
    Painter fallback_;
};

} // namespace jkv
