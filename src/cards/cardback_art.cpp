// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/cardback_art.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// Supplies the card backs and shoe pictures, taken from the embedded resources where they load and
// drawn with QPainter otherwise. The two public loaders read the 1x picture first: if it is null
// they return the painted one at 1x, whatever factor was asked for, and only a loaded picture goes
// on to at_factor for its larger variant. Callers that need the larger size must therefore check
// what they got. Painted backs and shoes share the same palette and pattern code, so design i
// looks alike on both.
static void init_cardback_resources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stays at global scope.
    Q_INIT_RESOURCE(cardbacks);
}

namespace jkv {

namespace {

struct Palette {
    QColor field, pattern, edge;
};

// Colours from the 16-colour VGA set the designs are drawn in.
const std::array<Palette, kCardbackDesigns> kPalettes = {{
    {QColor(0, 0, 128), QColor(0, 128, 255), QColor(255, 255, 255)},   // blue lattice
    {QColor(128, 0, 0), QColor(255, 0, 0), QColor(255, 255, 255)},     // red stripes
    {QColor(0, 128, 0), QColor(0, 255, 0), QColor(255, 255, 0)},       // green dots
    {QColor(128, 0, 128), QColor(255, 0, 255), QColor(255, 255, 255)}, // purple checks
    {QColor(0, 128, 128), QColor(0, 255, 255), QColor(255, 255, 255)}, // teal diamonds
    {QColor(128, 128, 0), QColor(255, 255, 0), QColor(0, 0, 0)},       // olive rings
    {QColor(0, 0, 0), QColor(128, 128, 128), QColor(255, 0, 0)},       // black waves
    {QColor(192, 192, 192), QColor(0, 0, 255), QColor(0, 0, 128)},     // grey star
}};

// Wraps any index into 0..7, negative ones included: -1 % 8 is -1, plus 8 gives 7, while 8 gives
// 0.
const Palette& palette(int i) {
    return kPalettes[static_cast<std::size_t>(((i % kCardbackDesigns) + kCardbackDesigns) %
                                              kCardbackDesigns)];
}

// Leaves its own pen and brush set and clipping off, so a caller must set its own again before
// drawing more.
void paint_pattern(QPainter& p, int i, const QRect& r) {
    const Palette& c = palette(i);
    p.fillRect(r, c.field);
    p.setClipRect(r);
    p.setPen(QPen(c.pattern, 1));
    switch (((i % kCardbackDesigns) + kCardbackDesigns) % kCardbackDesigns) {
    case 0:
        // Starts a full height left of the area so that the diagonals also cross its lower left
        // part; the clip trims the overrun.
        for (int d = -r.height(); d < r.width(); d += 6) {
            p.drawLine(r.left() + d, r.top(), r.left() + d + r.height(), r.bottom());
            p.drawLine(r.left() + d + r.height(), r.top(), r.left() + d, r.bottom());
        }
        break;
    case 1:
        for (int x = r.left(); x <= r.right(); x += 4)
            p.fillRect(x, r.top(), 2, r.height(), c.pattern);
        break;
    case 2:
        p.setBrush(c.pattern);
        for (int y = r.top() + 3; y < r.bottom(); y += 7)
            for (int x = r.left() + 3 + ((y / 7) % 2) * 3; x < r.right(); x += 7)
                p.drawEllipse(QPoint(x, y), 2, 2);
        break;
    case 3:
        for (int y = r.top(); y <= r.bottom(); y += 6)
            for (int x = r.left() + ((y - r.top()) / 6 % 2) * 6; x <= r.right(); x += 12)
                p.fillRect(x, y, 6, 6, c.pattern);
        break;
    case 4: {
        p.setBrush(c.pattern);
        // Runs past the bottom and right edges so that diamonds centred just outside still show
        // their clipped halves.
        for (int y = r.top(); y <= r.bottom() + 8; y += 10)
            for (int x = r.left() + ((y - r.top()) / 10 % 2) * 5; x <= r.right() + 5; x += 10) {
                const QPoint pts[4] = {{x, y - 4}, {x + 4, y}, {x, y + 4}, {x - 4, y}};
                p.drawPolygon(pts, 4);
            }
        break;
    }
    case 5:
        p.setBrush(Qt::NoBrush);
        for (int rad = 3; rad < 60; rad += 5)
            p.drawEllipse(r.center(), rad, rad);
        break;
    case 6:
        for (int y = r.top(); y <= r.bottom(); y += 5) {
            QPainterPath wave(QPointF(r.left(), y));
            for (int x = r.left(); x <= r.right(); x += 8)
                wave.quadTo(x + 2, y - 3, x + 4, y), wave.quadTo(x + 6, y + 3, x + 8, y);
            p.drawPath(wave);
        }
        break;
    default: {
        p.setBrush(c.pattern);
        const QPointF m = r.center();
        QPolygonF star;
        // Ten corners 36 degrees apart, alternating radius 22 and 9; k = 0 points straight up
        // because y grows downwards.
        for (int k = 0; k < 10; ++k) {
            const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
            const double rad = (k % 2 == 0) ? 22.0 : 9.0;
            star << QPointF(m.x() + rad * std::cos(a), m.y() + rad * std::sin(a));
        }
        p.drawPolygon(star);
        break;
    }
    }
    p.setClipping(false);
}

QImage from_resource(const QString& name) {
    // The static runs the registration once, before the first load; the comma expression gives the
    // void call a value.
    static const bool ready = (init_cardback_resources(), true);
    (void)ready;
    return QImage(QStringLiteral(":/cardbacks/") + name);
}

} // namespace

QImage painted_cardback(int i) {
    QImage back(kCardbackSize, QImage::Format_RGB32);
    back.fill(Qt::white);
    QPainter p(&back);
    const Palette& c = palette(i);
    p.setPen(c.edge);
    // A one-pixel pen draws one pixel beyond the rectangle's width, so the line runs from x = 2 to
    // 61 in 64, two pixels from either side.
    p.drawRect(back.rect().adjusted(2, 2, -3, -3));
    paint_pattern(p, i, back.rect().adjusted(4, 4, -4, -4));
    return back;
}

QImage painted_shoe(int i) {
    QImage shoe(kShoeCellSize, QImage::Format_RGB32);
    shoe.fill(QColor(0, 96, 0));
    QPainter p(&shoe);
    p.setRenderHint(QPainter::Antialiasing);
    // A wooden box with a sloping front, the top card of the design showing through its mouth.
    const QPolygon box({{4, 14}, {70, 6}, {79, 50}, {8, 56}});
    p.setPen(QPen(QColor(64, 32, 0), 2));
    p.setBrush(QColor(128, 64, 0));
    p.drawPolygon(box);
    const QRect mouth(14, 18, 50, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(mouth);
    paint_pattern(p, i, mouth.adjusted(2, 2, -2, -2));
    p.setPen(QPen(QColor(255, 255, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(8, 56, 79, 50);
    return shoe;
}

QImage painted_shoe_strip() {
    QImage strip(kShoeCellSize.width(), kShoeCellSize.height() * kCardbackDesigns,
                 QImage::Format_RGB32);
    QPainter p(&strip);
    // The image starts uninitialised; the opaque cells cover all of it, cell 3 starting at y =
    // 177.
    for (int i = 0; i < kCardbackDesigns; ++i)
        p.drawImage(0, i * kShoeCellSize.height(), painted_shoe(i));
    return strip;
}

namespace {
// The embedded variant of a picture at factor 2 or 3, or the 1x one.
QImage at_factor(const QString& name, int factor, QImage one) {
    if (factor >= 2) {
        const QString variant =
            name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@%1x.png").arg(factor);
        QImage big = from_resource(variant);
        // A variant of any other size is passed over for the 1x picture: design0 at factor 2 must
        // be exactly 128 x 144.
        if (!big.isNull() && big.size() == one.size() * factor) {
            big.setDevicePixelRatio(factor);
            return big;
        }
    }
    return one;
}
} // namespace

int picture_factor_for_density(double density) {
    // As the data pictures are chosen: 1.25 takes the 2x picture drawn smaller.
    return std::clamp(static_cast<int>(std::ceil(density - 0.01)), 1, 3);
}

QImage cardback_design(int i, int factor) {
    if (i < 0 || i >= kCardbackDesigns)
        return {};
    const QString name = QStringLiteral("design%1.bmp").arg(i);
    QImage design = from_resource(name);
    if (design.isNull())
        return painted_cardback(i);
    return at_factor(name, factor, design);
}

QImage shoe_strip(int factor) {
    QImage strip = from_resource(QStringLiteral("shoes.bmp"));
    if (strip.isNull())
        return painted_shoe_strip();
    return at_factor(QStringLiteral("shoes.bmp"), factor, strip);
}

} // namespace jkv
