// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace jkv {

// How a painted shape looks: an oval filling the control or a rectangle with rounded corners,
// filled and outlined in the colours given (an invalid colour paints nothing).
struct ShapeStyle {
    enum class Kind { Oval, RoundedRectangle };
    Kind kind = Kind::Oval;
    QColor fill;
    QColor outline;
    int outline_width = 1; // pixels
    double corner = 0;     // corner radius of a rounded rectangle, pixels

    static ShapeStyle oval(QColor fill, QColor outline = {}) {
        return {Kind::Oval, fill, outline, 1, 0};
    }
    static ShapeStyle rounded_rectangle(double corner, QColor fill, QColor outline = {},
                                        int outline_width = 1) {
        return {Kind::RoundedRectangle, fill, outline, outline_width, corner};
    }
};

// A shape on a table: the drop markers shown while a chip is dragged, the frame of a picture.
class PaintedShape : public QWidget {
    Q_OBJECT
  public:
    PaintedShape(const ShapeStyle& style, QWidget* parent);
    const ShapeStyle& style() const { return style_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ShapeStyle style_;
};

} // namespace jkv
