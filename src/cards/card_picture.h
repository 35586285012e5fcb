// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The controls that show cards on a felt, placed in twips like every layout of the casino:
// CardPicture (a picture box: a card, the shoe or a card-back design) and OutlineLabel (the
// thin outline, `shadow`, drawn round a dealt card).

#include "shell/twips.h"

#include <QPixmap>
#include <QWidget>

namespace jkv {

// A child control whose left, top, width and height are kept in twips; the widget itself sits at
// the nearest pixels. Reading a position back gives exactly what was set.
class FeltControl : public QWidget {
    Q_OBJECT
  public:
    explicit FeltControl(QWidget* parent = nullptr);

    double left() const { return left_; }
    double top() const { return top_; }
    double width_twips() const { return width_; }
    double height_twips() const { return height_; }
    void move_twips(double left, double top);
    void resize_twips(double width, double height);
    void set_geometry_twips(double left, double top, double width, double height);

  private:
    void place();
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// A picture box. With self-sizing on (the default) it takes the size of its picture plus its
// border; with it off it keeps its size and draws the picture at its own size from the top left.
class CardPicture : public FeltControl {
    Q_OBJECT
  public:
    explicit CardPicture(QWidget* parent = nullptr);

    void set_picture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    void set_auto_size(bool on);
    bool auto_size() const { return auto_size_; }
    // A single black line round the picture, one pixel wide at 100 %, inside the control.
    void set_border(bool single);
    bool border() const { return border_; }
    int border_pixels() const { return border_ ? px_line(1) : 0; }

  signals:
    // A mouse press on the enabled control (the shoe deals on a press).
    void pressed();
    // A press and release on the enabled control.
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void fit_to_picture();
    QPixmap picture_;
    QPixmap fitted_; // the picture at the device pixels inside the border
    qint64 fitted_key_ = 0;
    bool auto_size_ = true;
    bool border_ = false;
    bool press_inside_ = false;
};

// The outline of a dealt card: a transparent label with a thin black line at its edge. It lies
// just under its card and is 20 twips wider and taller, so the line shows as a rim at the
// card's right and bottom edges; it never takes the card's clicks.
class OutlineLabel : public FeltControl {
    Q_OBJECT
  public:
    explicit OutlineLabel(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace jkv
