// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/painted_shape.h"

#include <QPainter>

namespace jkv {

// Paints one antialiased oval or rounded rectangle, filling the widget, from a style fixed at
// construction.
PaintedShape::PaintedShape(const ShapeStyle& style, QWidget* parent)
    : QWidget(parent), style_(style) {}

void PaintedShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool outlined = style_.outline.isValid();
    p.setPen(outlined ? QPen(style_.outline, style_.outline_width) : QPen(Qt::NoPen));
    p.setBrush(style_.fill.isValid() ? QBrush(style_.fill) : QBrush(Qt::NoBrush));
    // The outline lies wholly inside the control.
    const double inset = outlined ? style_.outline_width / 2.0 : 0.5;
    // A pen is centred on its path, so half its width comes off every side: an outline of 3 pixels
    // insets the path by 1.5, and its outer edge meets the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (style_.kind == ShapeStyle::Kind::Oval)
        p.drawEllipse(r);
    else
        p.drawRoundedRect(r, style_.corner, style_.corner);
}

} // namespace jkv
