// SPDX-License-Identifier: GPL-3.0-or-later
#include "families.h"
#include "inscriptions.h"

#include "shell/twips.h"
#include "slots/slots_layout.h"

#include <QRadialGradient>

#include <cmath>

namespace artgen {

namespace {

// Paints the slot machine's pictures: the cabinet on its stage, the strip of reel symbols, the pay
// table strip, the lit sign and the icon. One symbol painter serves them all and scales a symbol
// to the box it is given, so a cherry on the reel and one in the icon have the same shape. The
// strips, the sign and the icon are painted too large and reduced, so their measures carry a
// scale. The cabinet is painted at its own size from back to front, and later shapes rely on
// covering earlier ones.
enum class Symbol { Bar, Lemon, Bell, Cherries, Orange, Plum };

// Converts a rectangle in the program's layout units to pixels through the same helper as the
// roulette spots, so it lands on whole pixels; the floating type is for the fractional insets that
// painters use.
QRectF tw(double left, double top, double width, double height) {
    return QRectF(jkv::px_rect(left, top, width, height));
}

// Shades a shape as if lit from one point: a light spot at that point, the plain colour at 35
// percent of the gradient and a dark tone at its end. The light is given in painter coordinates,
// not relative to the shape. Pen and brush stay changed afterwards.
void glossy(QPainter& p, const QPainterPath& shape, const QColor& base, QPointF light) {
    const QRectF b = shape.boundingRect();
    QRadialGradient g(light, std::max(b.width(), b.height()) * 0.9);
    g.setColorAt(0.0, base.lighter(170));
    g.setColorAt(0.35, base);
    g.setColorAt(1.0, base.darker(190));
    p.setPen(QPen(base.darker(260), b.width() * 0.03));
    p.setBrush(g);
    p.drawPath(shape);
}

// The width is a fraction of the leaf's length, because n is the base-to-tip vector turned by a
// right angle and scaled. A quadratic curve reaches half as far as its control point: a leaf 10
// long with width 0.3 has controls 3 to either side and measures 3 across at its middle.
void leaf(QPainter& p, QPointF base, QPointF tip, double width) {
    const QPointF d = tip - base;
    const QPointF n(-d.y() * width, d.x() * width);
    QPainterPath path;
    path.moveTo(base);
    path.quadTo(base + d * 0.5 + n, tip);
    path.quadTo(base + d * 0.5 - n, base);
    QLinearGradient g(base, tip);
    g.setColorAt(0, QColor(40, 130, 40));
    g.setColorAt(1, QColor(110, 200, 70));
    p.setPen(QPen(QColor(20, 70, 20), QLineF(base, tip).length() * 0.06));
    p.setBrush(g);
    p.drawPath(path);
}

// One reel symbol, drawn to fill the box (a square for the reel, shorter for the pay table).
void paint_symbol(QPainter& p, Symbol s, const QRectF& box) {
    // The helpers below change pen, brush and antialiasing freely; this save and the restore at
    // the end keep that from the caller.
    p.save();
    antialias(p);
    // Sizes follow the shorter side, so a symbol is centred and not stretched in a wide box. A pay
    // table box of 50 x 35 with its one-pixel inset gives 33.
    const double u = std::min(box.width(), box.height());
    const QPointF c = box.center();
    switch (s) {
    case Symbol::Bar: {
        const QRectF bar(c.x() - u * 0.44, c.y() - u * 0.22, u * 0.88, u * 0.44);
        QLinearGradient g(bar.topLeft(), bar.bottomLeft());
        g.setColorAt(0, QColor(70, 70, 76));
        g.setColorAt(0.5, QColor(16, 16, 18));
        g.setColorAt(1, QColor(40, 40, 44));
        p.setPen(QPen(QColor(212, 170, 60), u * 0.05));
        p.setBrush(g);
        p.drawRoundedRect(bar, u * 0.08, u * 0.08);
        QFont f = serif_bold(u * 0.3);
        f.setLetterSpacing(QFont::PercentageSpacing, 110);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 246, 230));
        p.drawPath(text_path(QStringLiteral("BAR"), f, c));
        break;
    }
    case Symbol::Lemon: {
        QPainterPath lemon;
        const double w = u * 0.42, h = u * 0.3;
        lemon.moveTo(c.x() - w, c.y());
        // A cubic curve whose two controls lie at the same height rises to three quarters of it.
        // The factor 1.3 thus gives 0.975 h, close to the intended half height.
        lemon.cubicTo(c.x() - w * 0.8, c.y() - h * 1.3, c.x() + w * 0.8, c.y() - h * 1.3, c.x() + w,
                      c.y());
        lemon.cubicTo(c.x() + w * 0.8, c.y() + h * 1.3, c.x() - w * 0.8, c.y() + h * 1.3, c.x() - w,
                      c.y());
        glossy(p, lemon, QColor(246, 214, 30), c - QPointF(w * 0.4, h * 0.5));
        leaf(p, QPointF(c.x() + w * 0.75, c.y() - h * 0.5),
             QPointF(c.x() + w * 0.95, c.y() - h * 1.4), 0.35);
        break;
    }
    case Symbol::Bell: {
        QPainterPath bell;
        const double w = u * 0.4, top = c.y() - u * 0.36, foot = c.y() + u * 0.26;
        bell.moveTo(c.x() - w * 0.2, top + u * 0.04);
        bell.cubicTo(c.x() - w * 0.75, top + u * 0.06, c.x() - w * 0.6, foot - u * 0.2, c.x() - w,
                     foot);
        bell.lineTo(c.x() + w, foot);
        bell.cubicTo(c.x() + w * 0.6, foot - u * 0.2, c.x() + w * 0.75, top + u * 0.06,
                     c.x() + w * 0.2, top + u * 0.04);
        bell.closeSubpath();
        p.setPen(QPen(QColor(120, 80, 10), u * 0.03));
        p.setBrush(QColor(140, 96, 20));
        // The clapper comes before the bell. It reaches from 0.04 u above the foot to 0.12 u below
        // it, and the bell and then the rim cover the upper part.
        p.drawEllipse(QPointF(c.x(), foot + u * 0.04), u * 0.08, u * 0.08);
        glossy(p, bell, QColor(236, 176, 30), QPointF(c.x() - w * 0.35, top + u * 0.2));
        p.setPen(QPen(QColor(120, 80, 10), u * 0.03));
        p.setBrush(QColor(250, 210, 90));
        // Drawn over the bell's lower edge and a little wider than it, so the rim hides the
        // straight cut of the outline.
        p.drawRoundedRect(QRectF(c.x() - w * 1.02, foot - u * 0.05, w * 2.04, u * 0.08), u * 0.03,
                          u * 0.03);
        p.drawEllipse(QPointF(c.x(), top + u * 0.02), u * 0.05, u * 0.04);
        break;
    }
    case Symbol::Cherries: {
        const QPointF a(c.x() - u * 0.19, c.y() + u * 0.17), b(c.x() + u * 0.17, c.y() + u * 0.21);
        const QPointF joint(c.x() + u * 0.06, c.y() - u * 0.34);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 110, 30), u * 0.045, Qt::SolidLine, Qt::RoundCap));
        QPainterPath s1, s2;
        // The stem ends 0.14 u above the cherry's centre, inside its radius of 0.16 u. The
        // cherries are painted after the stems and hide these ends.
        s1.moveTo(a - QPointF(0, u * 0.14));
        s1.quadTo(QPointF(c.x() - u * 0.12, c.y() - u * 0.2), joint);
        s2.moveTo(b - QPointF(0, u * 0.14));
        s2.quadTo(QPointF(c.x() + u * 0.16, c.y() - u * 0.15), joint);
        p.drawPath(s1);
        p.drawPath(s2);
        leaf(p, joint, joint + QPointF(u * 0.3, u * 0.02), 0.3);
        for (const QPointF& at : {a, b}) {
            QPainterPath cherry;
            cherry.addEllipse(at, u * 0.17, u * 0.16);
            glossy(p, cherry, QColor(210, 16, 30), at - QPointF(u * 0.06, u * 0.06));
        }
        break;
    }
    case Symbol::Orange: {
        QPainterPath orange;
        orange.addEllipse(c + QPointF(0, u * 0.04), u * 0.36, u * 0.34);
        glossy(p, orange, QColor(246, 130, 20), c - QPointF(u * 0.12, u * 0.08));
        p.setPen(Qt::NoPen);
        // A fresh generator with a fixed seed puts the pores in the same places whenever the
        // orange is drawn, whatever was painted before.
        Noise n(9);
        p.setBrush(QColor(200, 90, 10, 90));
        for (int i = 0; i < 26; ++i) {
            // The square root spreads the pores evenly over the disc; a plain random radius would
            // crowd them in the middle. The largest radius, 0.3 u, stays inside the fruit's 0.36 u
            // by 0.34 u.
            const double a = n.range(0, 6.28), r = u * 0.3 * std::sqrt(n.unit());
            p.drawEllipse(c + QPointF(std::cos(a) * r, std::sin(a) * r + u * 0.04), u * 0.012,
                          u * 0.012);
        }
        leaf(p, QPointF(c.x() + u * 0.02, c.y() - u * 0.28),
             QPointF(c.x() + u * 0.3, c.y() - u * 0.42), 0.32);
        break;
    }
    case Symbol::Plum: {
        QPainterPath plum;
        plum.addEllipse(c + QPointF(0, u * 0.05), u * 0.3, u * 0.35);
        glossy(p, plum, QColor(110, 40, 150), c - QPointF(u * 0.1, u * 0.1));
        p.setPen(QPen(QColor(70, 20, 100, 160), u * 0.025));
        p.setBrush(Qt::NoBrush);
        QPainterPath crease;
        // The crease bends to the right of the middle and ends near the fruit's lower edge, with a
        // half-transparent pen so that the gloss shows through.
        crease.moveTo(c.x() + u * 0.02, c.y() - u * 0.28);
        crease.quadTo(c.x() + u * 0.14, c.y() + u * 0.05, c.x() + u * 0.02, c.y() + u * 0.38);
        p.drawPath(crease);
        p.setPen(QPen(QColor(90, 60, 20), u * 0.04, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x(), c.y() - u * 0.28), QPointF(c.x() + u * 0.05, c.y() - u * 0.4));
        leaf(p, QPointF(c.x() + u * 0.04, c.y() - u * 0.36),
             QPointF(c.x() - u * 0.22, c.y() - u * 0.42), 0.3);
        break;
    }
    }
    p.restore();
}

const QColor kReelPaper(252, 250, 242);

// A column of eight symbols, 50 pixels high apiece, so one symbol spans two cells of 25. The last
// two repeat the first two: the part from 300 to 399 looks the same as that from 0 to 99, and a
// view that runs on past the plum can jump back by 300 pixels without a visible change.
QImage reel_strip() {
    const int S = 4;
    // Cells 0..15 in pairs: bar, lemon, bell, cherries, orange, plum, bar, lemon.
    const Symbol order[8] = {Symbol::Bar,    Symbol::Lemon, Symbol::Bell, Symbol::Cherries,
                             Symbol::Orange, Symbol::Plum,  Symbol::Bar,  Symbol::Lemon};
    QImage big = canvas(50 * S, 400 * S, kReelPaper);
    QPainter p(&big);
    for (int i = 0; i < 8; ++i)
        paint_symbol(p, order[i],
                     QRectF(0, i * 50 * S, 50 * S, 50 * S).adjusted(3 * S, 3 * S, -3 * S, -3 * S));
    p.end();
    return downscale(big, 50, 400);
}

// The rows give the top of a symbol in final pixels and are not evenly spaced, so they are listed
// and not computed. A row is 35 high; the lowest, at 258, ends at 293 and stays within the 300 of
// the strip.
QImage payoff_strip() {
    const int S = 4;
    QImage big = canvas(50 * S, 300 * S, QColor(192, 192, 192));
    QPainter p(&big);
    const struct {
        Symbol s;
        int row;
    } rows[] = {{Symbol::Lemon, 16},   {Symbol::Bell, 57},  {Symbol::Cherries, 105},
                {Symbol::Orange, 155}, {Symbol::Plum, 208}, {Symbol::Bar, 258}};
    for (const auto& r : rows)
        paint_symbol(p, r.s, QRectF(0, r.row * S, 50 * S, 35 * S).adjusted(S, S, -S, -S));
    p.end();
    return downscale(big, 50, 300);
}

// Here W and H already include the scale of 4, while the other positions, font sizes and outline
// widths are multiplied by S one by one. A new length without S would come out at a quarter of its
// size.
QImage sign() {
    const int S = 4, W = 230 * S, H = 44 * S;
    QImage big = canvas(W, H, QColor(20, 6, 8));
    QPainter p(&big);
    antialias(p);
    QLinearGradient bg(0, 0, 0, H);
    bg.setColorAt(0, QColor(120, 10, 20));
    bg.setColorAt(0.5, QColor(60, 4, 10));
    bg.setColorAt(1, QColor(110, 10, 20));
    p.fillRect(QRect(0, 0, W, H), bg);
    // Marquee lamps round the edge.
    for (int i = 0; i < 28; ++i)
        for (int side = 0; side < 2; ++side) {
            const QPointF at(S * (5 + i * 7.78), side ? H - 3.2 * S : 3.2 * S);
            QRadialGradient lamp(at, 2.6 * S);
            lamp.setColorAt(0, QColor(255, 252, 220));
            lamp.setColorAt(0.5, QColor(255, 200, 60));
            lamp.setColorAt(1, QColor(255, 140, 0, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(lamp);
            p.drawEllipse(at, 2.6 * S, 2.6 * S);
        }
    // In final pixels the left symbol ends at 34 and the right one begins at 196, which leaves
    // 162. The lettering may take 156 of these, so it keeps 3 pixels from either symbol.
    paint_symbol(p, Symbol::Cherries, QRectF(6 * S, 8 * S, 28 * S, 28 * S));
    paint_symbol(p, Symbol::Bar, QRectF(196 * S, 8 * S, 28 * S, 28 * S));
    QFont f = serif_bold(26 * S);
    f.setLetterSpacing(QFont::PercentageSpacing, 108);
    // Between the two symbols.
    draw_fancy_text(p, printed("PAYOFFS"), fitted_print(f, "PAYOFFS", 156 * S),
                    QPointF(W / 2.0, H / 2.0 + 0.5 * S),
                    gold_gradient(QPointF(0, 10 * S), QPointF(0, 34 * S)), QColor(40, 10, 0),
                    1.4 * S, 1.5 * S);
    p.end();
    return downscale(big, 230, 44);
}

// Computes the cloth pixel by pixel and then hangs a scalloped valance over its top. The size is
// in 1x pixels, and the valance measures in x follow the width, while its depth is fixed.
void curtains(QPainter& p, int w, int h) {
    QImage img = texture(QSize(w, h), QImage::Format_RGB32);
    const double f = paint_factor();
    Noise n(61);
    // The phases are drawn before the pixel loop, so the number of device pixels has no effect on
    // them and the folds look alike at different paint factors.
    std::vector<double> phase(64);
    for (double& v : phase)
        v = n.range(0, 6.28);
    for (int py = 0; py < img.height(); ++py) {
        // The cast fits because RGB32 stores one QRgb per pixel. The pointer is good for one row,
        // so it is fetched again for the next.
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(py));
        // Dividing by the factor turns device pixels into 1x positions. The folds keep their size
        // at factor 2 or 3 and are merely sampled more finely.
        const double y = py / f;
        for (int px = 0; px < img.width(); ++px) {
            const double x = px / f;
            // Folds sway a little and gather towards the top, where the curtain hangs.
            const double sway = 3.0 * std::sin(y * 0.012 + phase[size_t(int(x) / 40) % 64]);
            // Broad folds of 38 pixels with finer ones of 15 at about a third of the strength. The
            // sum lies within 1.35 either way, so t below stays between about 0.07 and 0.93.
            const double fold = std::sin((x + sway) * 2 * M_PI / 38.0) +
                                0.35 * std::sin((x + sway) * 2 * M_PI / 15.0 + 1.0);
            const double t = 0.5 + 0.32 * fold;
            // The light grows from 0.72 at the top to full at 120 pixels down, while the second
            // term takes away up to a quarter towards the floor. With h = 460, y = 230 gives about
            // 0.94 and the bottom edge nearly 0.75.
            const double shade =
                0.72 + 0.28 * std::min(1.0, y / 120.0) - 0.25 * (y / double(h)) * (y / double(h));
            const double r = (70 + 150 * t) * shade, g = (4 + 22 * t * t) * shade,
                         b = (10 + 26 * t * t) * shade;
            // qRgb masks its parts and does not limit them, so a value past 255 would wrap to a
            // dark one. The clamp keeps later changes to the colours from doing that.
            line[px] = qRgb(std::clamp(int(r), 0, 255), std::clamp(int(g), 0, 255),
                            std::clamp(int(b), 0, 255));
        }
    }
    p.drawImage(0, 0, img);
    // The valance with its gold fringe.
    QPainterPath valance;
    valance.moveTo(0, 0);
    valance.lineTo(w, 0);
    valance.lineTo(w, 26);
    // Goes from right to left, two curves to a scallop. With w = 640 and i = 16 the first curve
    // drops to (620, 44) and the second rises to (600, 26). The pass for i = 0 runs on to x = -40,
    // so the path closes outside the picture and no slanting edge shows at the left.
    for (int i = 16; i >= 0; --i) {
        const double x0 = w * i / 16.0, x1 = w * (i - 0.5) / 16.0;
        valance.quadTo(x1 + w / 64.0, 44, x1, 44);
        valance.quadTo(x0 - w / 16.0 + w / 64.0, 44, w * (i - 1) / 16.0, 26);
    }
    valance.closeSubpath();
    QLinearGradient vg(0, 0, 0, 44);
    vg.setColorAt(0, QColor(90, 4, 12));
    vg.setColorAt(1, QColor(170, 20, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(vg);
    p.drawPath(valance);
    stroke_gold(p, valance, 2.4);
}

// A dark gradient with a net of gold diamonds over it, drawn through a clip.
void carpet(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(34, 6, 14));
    g.setColorAt(1, QColor(70, 14, 26));
    p.fillRect(r, g);
    p.save();
    // The columns begin 20 pixels outside the rectangle and the rows may run past its lower edge,
    // so that cut diamonds fill the borders. The clip holds them off the curtain; the restore
    // lifts it again.
    p.setClipRect(r);
    p.setPen(QPen(QColor(200, 150, 50, 110), 1.2));
    p.setBrush(Qt::NoBrush);
    for (double x = r.left() - 20; x < r.right() + 20; x += 28)
        for (double y = r.top() + 8; y < r.bottom() + 20; y += 18) {
            // Odd rows move by half of the 28-pixel pitch, which sets a diamond below the gap of
            // the row above.
            const double off = (int((y - r.top()) / 18) % 2) ? 14 : 0;
            QPainterPath d;
            d.moveTo(x + off, y - 5);
            d.lineTo(x + off + 7, y);
            d.lineTo(x + off, y + 5);
            d.lineTo(x + off - 7, y);
            d.closeSubpath();
            p.drawPath(d);
        }
    p.restore();
}

// The inner shape is cut out of the outer one, so the ring alone is painted and whatever lies
// inside it stays visible. The inner corners lose the frame's width, but keep a radius of at least
// 1: 10 with a width of 8 gives 2.
void chrome_frame(QPainter& p, const QRectF& r, double radius, double width) {
    p.save();
    antialias(p);
    QPainterPath outer, inner;
    outer.addRoundedRect(r, radius, radius);
    inner.addRoundedRect(r.adjusted(width, width, -width, -width), std::max(1.0, radius - width),
                         std::max(1.0, radius - width));
    p.setPen(QPen(QColor(40, 40, 48), 1));
    p.setBrush(chrome_gradient(r.topLeft(), r.bottomLeft()));
    p.drawPath(outer.subtracted(inner));
    p.restore();
}

// Builds the scene in layers: curtain, carpet, light, shadow, body, fittings and lettering. Fixed
// numbers are pixels of the 640 x 460 picture; parts that pass through tw use layout units. The
// order matters, as joints and rough ends are hidden by what is painted after them.
QImage cabinet() {
    QImage img = canvas(640, 460, Qt::black);
    QPainter p(&img);
    antialias(p);
    curtains(p, 640, 460);
    carpet(p, QRectF(0, 404, 640, 56));
    // Spotlight on the machine.
    QRadialGradient spot(QPointF(380, 240), 300);
    spot.setColorAt(0, QColor(255, 220, 180, 70));
    spot.setColorAt(1, QColor(255, 220, 180, 0));
    p.fillRect(QRect(0, 0, 640, 460), spot);

    const QRectF body(234, 28, 292, 410);
    // Shadow on the floor and the body itself: lacquered red-black with gold edges.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // Lies under the body and the plinth, which cover its upper part later, so a dark rim is left
    // on the carpet.
    p.drawEllipse(QPointF(380, 446), 190, 12);
    QLinearGradient lacquer(body.topLeft(), body.topRight());
    lacquer.setColorAt(0.0, QColor(40, 8, 12));
    lacquer.setColorAt(0.15, QColor(120, 14, 24));
    lacquer.setColorAt(0.5, QColor(90, 10, 18));
    lacquer.setColorAt(0.85, QColor(120, 14, 24));
    lacquer.setColorAt(1.0, QColor(40, 8, 12));
    // The upper corners are rounded 60 across and 40 down. The lower ones stay square, because the
    // plinth covers them.
    QPainterPath shell;
    shell.moveTo(body.left(), body.bottom());
    shell.lineTo(body.left(), body.top() + 40);
    shell.quadTo(body.left(), body.top(), body.left() + 60, body.top());
    shell.lineTo(body.right() - 60, body.top());
    shell.quadTo(body.right(), body.top(), body.right(), body.top() + 40);
    shell.lineTo(body.right(), body.bottom());
    shell.closeSubpath();
    p.setBrush(lacquer);
    p.drawPath(shell);
    stroke_gold(p, shell, 3.0);
    // Chrome pillars down both sides.
    for (double x : {body.left() + 4, body.right() - 14}) {
        p.setPen(QPen(QColor(40, 40, 48), 1));
        p.setBrush(chrome_gradient(QPointF(x, 0), QPointF(x + 10, 0)));
        p.drawRoundedRect(QRectF(x, body.top() + 36, 10, body.height() - 50), 4, 4);
    }

    // The coin slot on top: a chrome plate with the slot, where chips are dropped.
    const QRectF slot_plate = tw(4530, 0, 870, 675).adjusted(-2, 1, 2, 0);
    p.setPen(QPen(QColor(40, 40, 48), 1));
    p.setBrush(chrome_gradient(slot_plate.topLeft(), slot_plate.bottomLeft()));
    p.drawRoundedRect(slot_plate, 8, 8);
    const QPointF sc = slot_plate.center();
    QRadialGradient hole(sc, 16);
    hole.setColorAt(0, QColor(10, 10, 10));
    hole.setColorAt(0.8, QColor(40, 40, 44));
    hole.setColorAt(1, QColor(150, 150, 160));
    // A dark round hollow of radius 16 with an upright opening, 6 x 22, in its middle. Both hang
    // on the plate's centre and move with it.
    p.setBrush(hole);
    p.drawEllipse(sc, 16, 16);
    p.setBrush(Qt::black);
    p.setPen(QPen(QColor(200, 200, 210), 1));
    p.drawRoundedRect(QRectF(sc.x() - 3, sc.y() - 11, 6, 22), 2, 2);

    // The recess behind the payoff sign, and the reel window's bezel.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 4, 6));
    p.drawRoundedRect(tw(3780, 705, 3535, 740).adjusted(-4, -3, 4, 3), 9, 9);
    const QRectF reels = tw(3850, 1585, 2370, 1170);
    // The frame starts 11 pixels outside the reels at the sides and 9 above and below and is 8
    // thick. That leaves an opening 3 and 1 pixels larger than the reels, which the dark rectangle
    // below fills, lapping one pixel over the frame at top and bottom.
    chrome_frame(p, reels.adjusted(-11, -9, 11, 9), 10, 8);
    p.setBrush(QColor(16, 16, 18));
    p.setPen(Qt::NoPen);
    p.drawRect(reels.adjusted(-3, -2, 3, 2));
    // The win line across the reels.
    p.setBrush(QColor(220, 30, 30));
    // The tips stop 4 pixels short of the reels, at half their height, so the arrows sit on the
    // chrome and leave the reel area free.
    const QPolygonF left_arrow({QPointF(reels.left() - 12, reels.center().y() - 5),
                                QPointF(reels.left() - 4, reels.center().y()),
                                QPointF(reels.left() - 12, reels.center().y() + 5)});
    const QPolygonF right_arrow({QPointF(reels.right() + 12, reels.center().y() - 5),
                                 QPointF(reels.right() + 4, reels.center().y()),
                                 QPointF(reels.right() + 12, reels.center().y() + 5)});
    p.drawPolygon(left_arrow);
    p.drawPolygon(right_arrow);

    // The wager display beside the reels.
    constexpr jkv::TwipsRect w = jkv::slot_machine::kWagerDisplay;
    const QRectF wager = tw(w.left, w.top, w.width, w.height);
    // The panel extends 17 pixels above the display to hold the heading, but 6 below it. The black
    // fill starts 3 pixels in, which is the frame's thickness.
    const QRectF panel = wager.adjusted(-8, -17, 8, 6);
    chrome_frame(p, panel, 4, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 12, 12));
    p.drawRect(panel.adjusted(3, 3, -3, -3));
    p.setBrush(QColor(250, 250, 240));
    p.drawRect(wager.adjusted(-1, -1, 1, 1));
    draw_fancy_text(p, printed("WAGER"),
                    fitted_print(font(QStringLiteral("Liberation Sans"), 8, QFont::Bold), "WAGER",
                                 panel.width() - 8),
                    QPointF(wager.center().x(), panel.top() + 8), QColor(240, 196, 70), QColor(),
                    0);
    // Lucky seven over the display.
    draw_fancy_text(p, QStringLiteral("7"), serif_bold(34), QPointF(wager.center().x(), 125),
                    QColor(220, 20, 30), QColor(255, 230, 120), 1.2, 1.5);

    // The belly glass with the machine's name.
    const QRectF belly(252, 206, 256, 170);
    chrome_frame(p, belly, 12, 5);
    QLinearGradient glass(belly.topLeft(), belly.bottomLeft());
    glass.setColorAt(0, QColor(20, 16, 60));
    glass.setColorAt(1, QColor(60, 10, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawRoundedRect(belly.adjusted(5, 5, -5, -5), 8, 8);
    for (int i = 0; i < 18; ++i) { // rays behind the lettering
        // A ray is 10 degrees wide and they start 20 degrees apart, so light and gap are equal all
        // the way round.
        const double a0 = i * M_PI / 9, a1 = a0 + M_PI / 18;
        const QPointF c = belly.center();
        QPainterPath ray;
        ray.moveTo(c);
        // The length of 200 goes beyond the corners of the glass, about 154 from its centre, so
        // the rays fill it. The clip cuts them off at the frame, and the restore removes it before
        // the lettering.
        ray.lineTo(c + QPointF(std::cos(a0), std::sin(a0)) * 200);
        ray.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * 200);
        ray.closeSubpath();
        p.save();
        p.setClipRect(belly.adjusted(6, 6, -6, -6));
        p.setBrush(QColor(255, 200, 80, 22));
        p.drawPath(ray);
        p.restore();
    }
    draw_fancy_text(p, QStringLiteral("JACKVALE"), serif_bold(40), QPointF(belly.center().x(), 262),
                    gold_gradient(QPointF(0, 244), QPointF(0, 282)), QColor(50, 20, 0), 1.6, 3);
    draw_fancy_text(p, QStringLiteral("\u2605 JACKPOT \u2605"), serif_bold(22),
                    QPointF(belly.center().x(), 302), QColor(255, 70, 70), QColor(255, 235, 150),
                    1.0, 2);
    // The three symbols are 79 pixels apart, with the bell's centre at x = 380 under the
    // lettering.
    paint_symbol(p, Symbol::Cherries, QRectF(276, 318, 50, 50));
    paint_symbol(p, Symbol::Bell, QRectF(355, 318, 50, 50));
    paint_symbol(p, Symbol::Bar, QRectF(434, 318, 50, 50));

    // The coin tray at the foot, where the winnings land.
    const QRectF well = tw(4275, 5970, 1845, 420);
    // The margins less the thickness of 7 leave an opening 2 wider at the sides, 1 higher at the
    // top and level at the bottom. The tray's fill uses exactly these numbers, so no cabinet
    // colour shows between them.
    chrome_frame(p, well.adjusted(-9, -8, 9, 7), 8, 7);
    QLinearGradient tray(well.topLeft(), well.bottomLeft());
    tray.setColorAt(0, QColor(20, 20, 24));
    tray.setColorAt(1, QColor(70, 70, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(tray);
    p.drawRoundedRect(well.adjusted(-2, -1, 2, 0), 4, 4);
    // The plinth.
    const QRectF plinth(228, 438 - 4, 304, 20);
    p.setPen(QPen(QColor(30, 30, 34), 1));
    p.setBrush(chrome_gradient(plinth.topLeft(), plinth.bottomLeft()));
    p.drawRoundedRect(plinth, 4, 4);

    // The arm's hub on the right side; the window draws the lever over it.
    const QRectF hub(520, 348, 40, 46);
    p.setBrush(chrome_gradient(hub.topLeft(), hub.bottomLeft()));
    p.drawRoundedRect(hub, 8, 8);
    p.setBrush(QColor(40, 40, 46));
    p.drawEllipse(QPointF(541, 372), 9, 9);
    // A slot in the side where the lever travels.
    p.setBrush(QColor(20, 4, 6));
    // Starts at the body's right edge and ends at 346, two pixels above the hub.
    p.drawRoundedRect(QRectF(526, 220, 5, 126), 2, 2);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Painted at 256 and reduced to 32, so eight painted pixels make one and the gold line of 10 ends
// up 1.25 thick. The canvas starts transparent and the corners outside the rounded plate stay so.
QImage slots_icon() {
    QImage big = canvas(256, 256);
    QPainter p(&big);
    antialias(p);
    QRadialGradient bg(QPointF(100, 90), 200);
    bg.setColorAt(0, QColor(60, 60, 80));
    bg.setColorAt(1, QColor(14, 14, 22));
    p.setPen(QPen(QColor(220, 176, 60), 10));
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(10, 10, 236, 236), 40, 40);
    paint_symbol(p, Symbol::Cherries, QRectF(20, 20, 216, 216));
    p.end();
    return downscale(big, 32, 32);
}

// Paints the four bitmaps at the paint factor set at the time of the call; the icon is fetched
// separately through slots_icon.
Pictures paint_slots() {
    return {{QStringLiteral("slots_cabinet.bmp"), cabinet(), Format::Bmp},
            {QStringLiteral("slots_reels.bmp"), reel_strip(), Format::Bmp},
            {QStringLiteral("slots_payoffs.bmp"), payoff_strip(), Format::Bmp},
            {QStringLiteral("slots_sign.bmp"), sign(), Format::Bmp}};
}

} // namespace artgen
