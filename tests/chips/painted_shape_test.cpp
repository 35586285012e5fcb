// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/painted_shape.h"

#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

namespace jkv {
namespace {

// The shape painted over a white control of the given size.
QImage painted(const ShapeStyle& style, QSize size = {60, 40}) {
    QWidget holder;
    QPalette white = holder.palette();
    white.setColor(QPalette::Window, Qt::white);
    holder.setPalette(white);
    holder.setAutoFillBackground(true);
    holder.resize(size);
    auto* shape = new PaintedShape(style, &holder);
    shape->resize(size);
    return holder.grab().toImage();
}

TEST(PaintedShape, PaintsItsFillAndOutlineInsideTheControl) {
    const QColor green(0, 255, 0), dark(0, 128, 0), grey(128, 128, 128), white(Qt::white);
    struct Case {
        const char* what;
        ShapeStyle style;
        // Along the middle row from the left edge: pixels 1, 2 and 3; then the centre.
        QColor first, second, third, centre;
    } cases[] = {
        {"filled oval", ShapeStyle::oval(green), green, green, green, green},
        {"filled rounded rectangle", ShapeStyle::rounded_rectangle(8, green), green, green, green,
         green},
        {"rounded frame", ShapeStyle::rounded_rectangle(8, QColor(), grey, 3), grey, grey, white,
         white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage shot = painted(c.style);
        EXPECT_EQ(shot.pixelColor(1, 20), c.first);
        EXPECT_EQ(shot.pixelColor(2, 20), c.second);
        EXPECT_EQ(shot.pixelColor(3, 20), c.third);
        EXPECT_EQ(shot.pixelColor(30, 20), c.centre);
        // A corner outside the oval or the rounding keeps what lies under the shape.
        EXPECT_EQ(shot.pixelColor(0, 0), white);
    }
}

TEST(PaintedShape, AThinOutlineRunsAlongTheEdgeOfTheFill) {
    const QImage shot = painted(ShapeStyle::oval(QColor(0, 255, 0), QColor(0, 128, 0)));
    EXPECT_LT(shot.pixelColor(0, 20).green(), 160); // mostly the dark outline
    EXPECT_EQ(shot.pixelColor(2, 20), QColor(0, 255, 0));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::white));
}

} // namespace
} // namespace jkv
