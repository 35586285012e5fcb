// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/draw_transparent.h"
#include "drawing/picture_box.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

namespace jkv {
namespace {

// Draws a small sprite of blue, red and yellow onto boxes showing a 40 x 30 banded background,
// with yellow as the key colour, and checks what the box then shows. Blue and red pixels have to
// replace what lies under them, and yellow ones have to leave it. The tests take an image with
// shown() before and after a draw or refresh, or compare two boxes drawn on differently.
// Background and sprite are built anew for each call, so no test depends on another.
const QColor kYellow(255, 255, 0);

// A 40 x 30 background of horizontal colour bands.
QPixmap background() {
    QImage img(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(10 * y % 256, 50 + x, 200));
    return QPixmap::fromImage(img);
}

// An 8 x 6 picture: yellow on the diagonal checkerboard, blue and red elsewhere.
QPixmap sprite() {
    // Format_RGB32 reads back with alpha 0xff, which qRgb() and kYellow.rgb() give too, so whole
    // QRgb values can be compared.
    QImage img(8, 6, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y,
                         (x + y) % 2 ? kYellow.rgb() : (x < 4 ? qRgb(0, 0, 255) : qRgb(255, 0, 0)));
    return QPixmap::fromImage(img);
}

struct Box {
    PictureBox box;
    Box() {
        box.resize(40, 30);
        box.set_picture(background());
    }
};

TEST(DrawTransparent, KeyPixelsLeaveTheDestinationAndOthersReplaceIt) {
    Box b;
    const QImage before = b.box.shown();
    const QImage src = sprite().toImage();
    draw_transparent(&b.box, sprite(), 5, 7, kYellow);
    const QImage after = b.box.shown();
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            // Box pixel (5, 7) is sprite (0, 0), blue, so blue is expected; (6, 7) is sprite (1,
            // 0), yellow, so the old background is.
            const int sx = x - 5, sy = y - 7;
            const bool under = sx >= 0 && sx < 8 && sy >= 0 && sy < 6;
            QRgb expected = before.pixel(x, y);
            if (under && src.pixel(sx, sy) != kYellow.rgb())
                expected = src.pixel(sx, sy);
            // An assert, so that a wrong draw stops at its first pixel instead of reporting up to
            // 1200.
            ASSERT_EQ(after.pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(DrawTransparent, TwiceAtOnePlaceIsLikeOnce) {
    Box once, twice;
    draw_transparent(&once.box, sprite(), 3, 4, kYellow);
    draw_transparent(&twice.box, sprite(), 3, 4, kYellow);
    draw_transparent(&twice.box, sprite(), 3, 4, kYellow);
    EXPECT_EQ(once.box.shown(), twice.box.shown());
}

TEST(DrawTransparent, LeavesTheSourceUnchangedForTheNextDraw) {
    const QPixmap src = sprite();
    const QImage before = src.toImage();
    Box b;
    draw_transparent(&b.box, src, 0, 0, kYellow);
    EXPECT_EQ(src.toImage(), before);
    Box again;
    draw_transparent(&again.box, src, 0, 0, kYellow);
    EXPECT_EQ(again.box.shown(), b.box.shown());
}

TEST(DrawTransparent, OtherDestinationsAreIgnored) {
    QLabel label;
    label.setPixmap(background());
    const QImage before = label.pixmap().toImage();
    // A label is a widget but no PictureBox; that call and the null one have to return without
    // drawing.
    draw_transparent(&label, sprite(), 0, 0, kYellow);
    draw_transparent(nullptr, sprite(), 0, 0, kYellow);
    EXPECT_EQ(label.pixmap().toImage(), before);
}

TEST(DrawTransparent, APictureHangingOffTheBoxPaintsWhatLiesInside) {
    Box b;
    // Here sprite columns 0 to 3 and rows 0 to 2 lie inside; at (-5, -3) it is columns 5 to 7 and
    // rows 3 to 5.
    draw_transparent(&b.box, sprite(), 36, 27, kYellow);
    draw_transparent(&b.box, sprite(), -5, -3, kYellow);
    EXPECT_EQ(b.box.shown().size(), QSize(40, 30));
    EXPECT_EQ(b.box.shown().pixel(36, 27), qRgb(0, 0, 255));
    EXPECT_EQ(b.box.shown().pixel(39, 28), qRgb(0, 0, 255)); // sprite (3, 1)
    EXPECT_EQ(b.box.shown().pixel(0, 0), qRgb(255, 0, 0));   // sprite (5, 3)
}

TEST(DrawTransparent, RefreshRemovesTheDrawing) {
    Box b;
    const QImage before = b.box.shown();
    draw_transparent(&b.box, sprite(), 10, 10, kYellow);
    // Without this the last check would also pass if nothing had been drawn.
    ASSERT_NE(b.box.shown(), before);
    b.box.refresh();
    EXPECT_EQ(b.box.shown(), before);
}

TEST(DrawTransparent, ThePictureCoversControlsLyingOnTheBoxExceptWhereTransparent) {
    Box b;
    auto* chip = new QWidget(&b.box);
    chip->setGeometry(10, 10, 8, 6);
    // A plain child widget doesn't fill itself; this makes it paint the palette's Window colour.
    chip->setAutoFillBackground(true);
    QPalette pal = chip->palette();
    pal.setColor(QPalette::Window, QColor(0, 200, 0));
    chip->setPalette(pal);
    b.box.show();
    QApplication::processEvents();
    draw_transparent(&b.box, sprite(), 10, 10, kYellow);
    QApplication::processEvents();
    const QImage seen = b.box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(seen.pixel(10, 10), qRgb(0, 0, 255)); // opaque sprite over the control
    EXPECT_EQ(seen.pixel(11, 10), qRgb(0, 200, 0)); // the control through the key colour
    // shown() has to include the child control too, not just the box's own picture.
    EXPECT_EQ(seen, b.box.shown());
    b.box.refresh();
    QApplication::processEvents();
    EXPECT_EQ(b.box.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(10, 10),
              qRgb(0, 200, 0));
}

} // namespace
} // namespace jkv
