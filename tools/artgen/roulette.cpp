// SPDX-License-Identifier: GPL-3.0-or-later
#include "families.h"
#include "inscriptions.h"

#include "roulette/layout.h"
#include "shell/twips.h"

#include <QRadialGradient>

#include <cmath>
#include <map>

namespace artgen {

namespace rl = jkv::roulette;

namespace {

// Paints the roulette pictures: the betting table, the strip behind the wheel, eight frames of the
// turning wheel and the small wheel used for the icons. The table is driven by the program's own
// layout, so the printed spots follow the same rectangles and bet kinds as the game. The large and
// the small wheel share one pocket order and one colour rule. The wheels are painted several times
// too large and then reduced, while the table and the strip are painted at their own size. The
// still part of the large wheel is kept between calls, one image for each paint factor.
const QColor kLine(255, 255, 255);
const QColor kRed(196, 20, 30);
const QColor kBlack(22, 22, 24);
const QColor kGreen(0, 150, 70);
const QColor kTableFelt(8, 102, 50);
const QColor kCream(246, 236, 206);

QRect spot_px(const rl::Spot& s) {
    return jkv::px_rect(s.rect.left, s.rect.top, s.rect.width, s.rect.height);
}

// Turns the layout's colour class into paint. What is neither red nor black falls through to
// green.
QColor colour_of(int code) {
    switch (rl::colour_of(code)) {
    case rl::NumberColour::Red:
        return kRed;
    case rl::NumberColour::Black:
        return kBlack;
    default:
        return kGreen;
    }
}

// Leaves its own pen and brush set on the painter, so the caller has to save and restore around
// it.
void diamond(QPainter& p, QPointF c, double w, double h, const QColor& fill) {
    QPainterPath d;
    d.moveTo(c + QPointF(0, -h / 2));
    d.lineTo(c + QPointF(w / 2, 0));
    d.lineTo(c + QPointF(0, h / 2));
    d.lineTo(c + QPointF(-w / 2, 0));
    d.closeSubpath();
    p.setPen(QPen(kLine, 1.2));
    p.setBrush(fill);
    p.drawPath(d);
}

// The words are filled as a path with no pen, so the brush gives the text its colour. The save and
// restore keep antialiasing from leaking into paint_spot, which needs it off for its border.
void box_caption(QPainter& p, const QRect& r, const QString& text, const QFont& f,
                 const QColor& colour) {
    p.save();
    antialias(p);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(text_path(text, f, QRectF(r).center() + QPointF(0.5, 0.5)));
    p.restore();
}

// A spot's printed words, in a face small enough to stay inside its lines.
void printed_caption(QPainter& p, const QRect& r, const char* english, const QFont& f,
                     const QColor& colour) {
    // Six pixels are held back from the width, three at either side, so that the words keep clear
    // of the border lines.
    box_caption(p, r, printed(english), fitted_print(f, english, r.width() - 6), colour);
}

// Draws one spot: its fill, what it says and its border exactly on the rectangle's edge pixels.
void paint_spot(QPainter& p, const rl::Spot& s, const QImage& cloth) {
    const QRect r = spot_px(s);
    const QRect inner = r.adjusted(1, 1, -1, -1);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawImage(r.topLeft(), cloth, r);
    if (s.kind == rl::BetKind::Straight) {
        // The first covered code of a straight bet decides both the plate's colour and the number
        // on it, so covers must not be empty here.
        const int code = s.covers.front();
        const QColor c = colour_of(code);
        QPainterPath plate;
        // Counted from the spot's outer edge, the plate stands 4 pixels in at the sides and 6 at
        // top and bottom, because inner has already given up one pixel for the border.
        plate.addRoundedRect(QRectF(inner).adjusted(3, 5, -3, -5), 5, 5);
        p.save();
        antialias(p);
        p.setPen(QPen(c.darker(150), 1));
        p.setBrush(c);
        p.drawPath(plate);
        p.restore();
        box_caption(p, r, QString::fromStdString(rl::code_text(code)), serif_bold(19), Qt::white);
    } else if (s.kind == rl::BetKind::Column) {
        printed_caption(p, r, "2 to 1", font(QStringLiteral("Liberation Sans"), 11, QFont::Bold),
                        kCream);
    } else if (s.kind == rl::BetKind::Dozen) {
        // The spot index counts through the whole layout; taking off the first dozen's index
        // leaves 0, 1 or 2 to choose the label.
        const int n = s.index - rl::kFirstDozenSpot;
        const char* const label = n == 0 ? "1st 12" : n == 1 ? "2nd 12" : "3rd 12";
        printed_caption(p, r, label, serif_bold(18), kCream);
    } else if (s.kind == rl::BetKind::Red || s.kind == rl::BetKind::Black) {
        p.save();
        antialias(p);
        diamond(p, QRectF(r).center(), r.width() * 0.5, r.height() * 0.62,
                s.kind == rl::BetKind::Red ? kRed : kBlack);
        p.restore();
    } else if (s.kind == rl::BetKind::Low || s.kind == rl::BetKind::High ||
               s.kind == rl::BetKind::Even || s.kind == rl::BetKind::Odd) {
        const char* const label = s.kind == rl::BetKind::Low    ? "1 to 18"
                                  : s.kind == rl::BetKind::High ? "19 to 36"
                                  : s.kind == rl::BetKind::Even ? "EVEN"
                                                                : "ODD";
        printed_caption(p, r, label, serif_bold(16), kCream);
    } else {
        // The street strip and the five-number spot above the grid: a darker band.
        p.fillRect(inner, kTableFelt.darker(125));
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kLine);
    p.setBrush(Qt::NoBrush);
    // Without antialiasing a one-pixel pen covers one pixel more than the rectangle's width and
    // height. A spot 40 wide is therefore drawn as 39, which puts the right line on its last pixel
    // and not on the neighbour's first. The border comes last so that no fill covers it.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

QImage table() {
    QImage img = canvas(640, 350, kTableFelt);
    QPainter p(&img);
    paint_felt(p, QRect(0, 0, 640, 350), kTableFelt, 404);
    // Taken before the first spot is drawn, so what paint_spot copies from it is bare felt without
    // the lines of spots painted earlier.
    const QImage cloth = img.copy();
    const rl::Layout layout = rl::build_layout();
    for (const rl::Spot& s : layout.spots())
        paint_spot(p, s, cloth);
    // paint_spot leaves antialiasing off, so it has to be turned on again for the title.
    antialias(p);
    draw_fancy_text(p, QStringLiteral("JACKVALE ROULETTE"), serif_bold(24), QPointF(390, 326),
                    gold_gradient(QPointF(0, 314), QPointF(0, 338)), QColor(40, 24, 0), 1.0, 2.0);
    p.end();
    return img;
}

// ---- the wheel ------------------------------------------------------------------------------

const int kWheelOrder[38] = {37, 28, 9,  26, 30, 11, 7,  20, 32, 17, 5,  22, 34,
                             15, 3,  24, 36, 13, 1,  38, 27, 10, 25, 29, 12, 8,
                             19, 31, 18, 6,  21, 33, 16, 4,  23, 35, 14, 2};

// Paints the wheel from back to front: the kept bowl, the rotor turned for this frame, the ball,
// and last the key colour outside the rim. The work is done at 4 times the size, so W is 856 and R
// is 428 before the paint factor. Lengths are fractions of R, which keeps the proportions if the
// size changes.
QImage wheel_frame(int frame) {
    const int S = 4, size = 214;
    const double W = size * S;
    const QPointF c(W / 2, W / 2);
    const double R = W / 2;
    // The bowl and the ball track stay still while the rotor turns: paint them once.
    // One bowl for each paint factor.
    static std::map<int, QImage> bowls;
    // The map hands back a null image the first time a paint factor is used, and that is the sign
    // to paint the bowl. The reference stays valid while other factors are added, because map
    // entries do not move.
    QImage& bowl_layer = bowls[paint_factor()];
    if (bowl_layer.isNull())
        bowl_layer = [&] {
            QImage bowl_img = canvas(int(W), int(W), QColor(40, 16, 6));
            QPainter p(&bowl_img);
            antialias(p);
            // The bowl: wood with a gold lip, and the ball track.
            QPainterPath bowl;
            bowl.addEllipse(c, R, R);
            paint_wood(p, bowl, QRectF(0, 0, W, W), QColor(128, 64, 28), QColor(60, 24, 8), 12);
            QRadialGradient bowl_shade(c, R);
            bowl_shade.setColorAt(0.8, QColor(0, 0, 0, 0));
            bowl_shade.setColorAt(1.0, QColor(0, 0, 0, 120));
            p.setPen(Qt::NoPen);
            p.setBrush(bowl_shade);
            p.drawEllipse(c, R, R);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QBrush(gold_gradient(QPointF(0, 0), QPointF(0, W))), R * 0.025));
            p.drawEllipse(c, R * 0.975, R * 0.975);
            QRadialGradient track(c, R * 0.9);
            track.setColorAt(0.82, QColor(120, 70, 34));
            track.setColorAt(0.9, QColor(206, 160, 104));
            track.setColorAt(1.0, QColor(150, 96, 48));
            p.setPen(Qt::NoPen);
            p.setBrush(track);
            p.drawEllipse(c, R * 0.9, R * 0.9);
            // Deflectors on the track, fixed to the bowl.
            p.setBrush(QBrush(gold_gradient(QPointF(0, 0), QPointF(W, W))));
            // Eight studs 45 degrees apart, starting at 22.5. The painter is moved to the stud and
            // turned by the same angle, so its long axis points at the wheel's centre.
            for (int i = 0; i < 8; ++i) {
                const double a = (i * 45.0 + 22.5) * M_PI / 180.0;
                const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * R * 0.84;
                p.save();
                p.translate(at);
                p.rotate(i * 45.0 + 22.5);
                p.drawEllipse(QPointF(0, 0), R * 0.035, R * 0.018);
                p.restore();
            }
            p.end();
            return bowl_img;
        }();
    // QImage shares its pixels until one copy is written to. Painting on big detaches it, and the
    // kept bowl stays without rotor or ball for the next frame.
    QImage big = bowl_layer;
    QPainter p(&big);
    antialias(p);
    const double step = 360.0 / 38.0;
    // A pocket is about 9.47 degrees, so frame 1 turns the rotor by about 1.18 and frame 7 by
    // about 8.29. Eight steps make exactly one pocket, which brings the frets back to where they
    // were in frame 0.
    const double rotor = frame * step / 8.0; // the rotor turns an eighth of a pocket a frame

    // The rotor: number plates, pockets with their frets, the cone and the turret.
    p.save();
    // From here to the matching restore the wheel's centre is the origin and the rotor's turn is
    // part of the transform, so the drawing code below can ignore the frame number.
    p.translate(c);
    p.rotate(rotor);
    const double r_out = R * 0.79, r_num = R * 0.63, r_pocket = R * 0.5;
    for (int i = 0; i < 38; ++i) {
        const int code = kWheelOrder[i];
        // Half a pocket is taken off so that pocket 0 is centred at the top: it runs from about
        // -94.7 to -85.3 degrees, measured clockwise. arcTo counts counter-clockwise, so both the
        // start and the sweep change sign when they are passed on.
        const double a0 = -90.0 - step / 2 + i * step;
        QPainterPath sector;
        sector.moveTo(0, 0);
        sector.arcTo(QRectF(-r_out, -r_out, 2 * r_out, 2 * r_out), -a0, -step);
        sector.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour_of(code));
        p.drawPath(sector);
    }
    // The pockets are the same colours a shade darker, below the numbers.
    QRadialGradient depth(QPointF(0, 0), r_num);
    // The pocket radius lies at about 0.79 of this gradient. Inside it nothing is darkened; just
    // beyond, the shade jumps to its strongest and then eases off towards the number ring. The
    // circle ends at r_num, so the number plates keep their full colour.
    depth.setColorAt(r_pocket / r_num, QColor(0, 0, 0, 0));
    depth.setColorAt(r_pocket / r_num + 0.01, QColor(0, 0, 0, 90));
    depth.setColorAt(1.0, QColor(0, 0, 0, 40));
    p.setBrush(depth);
    p.drawEllipse(QPointF(0, 0), r_num, r_num);
    p.setPen(QPen(QColor(230, 230, 236), R * 0.012));
    for (int i = 0; i < 38; ++i) {
        // The same edge angle as for the sectors, but without the change of sign, because cosine
        // and sine in y-down coordinates already run clockwise. The frets therefore fall on the
        // seams between colours.
        const double a = (-90.0 - step / 2 + i * step) * M_PI / 180.0;
        p.drawLine(QPointF(std::cos(a), std::sin(a)) * r_pocket,
                   QPointF(std::cos(a), std::sin(a)) * r_out);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 180, 90), R * 0.014));
    p.drawEllipse(QPointF(0, 0), r_num, r_num);
    p.drawEllipse(QPointF(0, 0), r_out, r_out);
    QFont nf = font(QStringLiteral("Liberation Sans Narrow"), R * 0.1, QFont::Bold);
    nf.setLetterSpacing(QFont::PercentageSpacing, 95);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int i = 0; i < 38; ++i) {
        const int code = kWheelOrder[i];
        p.save();
        // Turning the painter by whole pockets lets a number be drawn straight above the centre,
        // halfway between the two rings at 0.71 R. The feet of the digits point to the middle of
        // the wheel.
        p.rotate(i * step);
        p.drawPath(text_path(QString::fromStdString(rl::code_text(code)), nf,
                             QPointF(0, -(r_out + r_num) / 2)));
        p.restore();
    }
    // The cone and the turret.
    QRadialGradient cone(QPointF(-r_pocket * 0.3, -r_pocket * 0.3), r_pocket * 1.3);
    cone.setColorAt(0.0, QColor(170, 98, 46));
    cone.setColorAt(1.0, QColor(70, 30, 10));
    p.setPen(QPen(QColor(220, 180, 90), R * 0.02));
    p.setBrush(cone);
    // Covers the inner half of the sectors, where their points meet, so it must follow them.
    p.drawEllipse(QPointF(0, 0), r_pocket, r_pocket);
    p.setPen(QPen(QColor(220, 180, 90, 160), R * 0.008));
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(std::cos(a), std::sin(a)) * r_pocket * 0.3,
                   QPointF(std::cos(a), std::sin(a)) * r_pocket * 0.95);
    }
    const QLinearGradient silver =
        chrome_gradient(QPointF(-R * 0.2, -R * 0.2), QPointF(R * 0.2, R * 0.2));
    p.setPen(QPen(QColor(60, 60, 70), R * 0.008));
    p.setBrush(silver);
    // Four arms at 45, 135, 225 and 315 degrees, with a knob at the end. The round cap drawn after
    // the loop hides the place where they cross.
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.rotate(i * 90.0 + 45.0);
        p.drawRoundedRect(QRectF(-R * 0.025, -R * 0.3, R * 0.05, R * 0.3), R * 0.02, R * 0.02);
        p.drawEllipse(QPointF(0, -R * 0.3), R * 0.045, R * 0.045);
        p.restore();
    }
    p.drawEllipse(QPointF(0, 0), R * 0.09, R * 0.09);
    // Drops the rotor's turn and origin; the ball is placed in picture coordinates again.
    p.restore();

    // The ball runs the other way round, a whole lap every eight frames.
    const double ball_a = (-60.0 - frame * 45.0) * M_PI / 180.0;
    const QPointF ball = c + QPointF(std::cos(ball_a), std::sin(ball_a)) * R * 0.885;
    QRadialGradient shine(ball - QPointF(R * 0.012, R * 0.012), R * 0.04);
    shine.setColorAt(0.0, Qt::white);
    shine.setColorAt(1.0, QColor(170, 170, 178));
    p.setPen(QPen(QColor(80, 80, 90), R * 0.004));
    p.setBrush(shine);
    p.drawEllipse(ball, R * 0.034, R * 0.034);
    p.end();

    // Everything outside the rim becomes exactly the key colour, with a hard edge.
    QImage img = downscale(big, size, size).convertToFormat(QImage::Format_RGB32);
    // Taken from the reduced image, so the mask works in device pixels and fits whatever paint
    // factor is set. At factor 1, n is 214 and the radius 106.5.
    const int n = img.width();
    const double cx = n / 2.0, radius = n / 2.0 - 0.5;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Measured from the pixel's centre, hence the half. The corner pixel of a 214 image is
            // about 150.6 from the middle and becomes key colour.
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cx);
            if (d > radius)
                img.setPixel(x, y, kKeyYellow.rgb());
            else if (img.pixel(x, y) == kKeyYellow.rgb())
                img.setPixel(x, y, qRgb(255, 254, 0));
        }
    return img;
}

// A simplified wheel at 8 times the size, small enough in detail to read as an icon. With the
// arrow the wheel shrinks from 0.47 to 0.36 of the width to make room for the ring round it.
QImage mini_wheel(int size, bool arrow) {
    const int S = 8;
    QImage big = canvas(size * S, size * S);
    QPainter p(&big);
    antialias(p);
    const double W = size * S;
    const QPointF c(W / 2, W / 2);
    const double R = arrow ? W * 0.36 : W * 0.47;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 40, 14));
    p.drawEllipse(c, R, R);
    const double step = 360.0 / 38.0;
    for (int i = 0; i < 38; ++i) {
        QPainterPath sector;
        sector.moveTo(c);
        // Here pocket 0 begins at the top, where wheel_frame centres it there; the negative sweep
        // goes clockwise.
        sector.arcTo(QRectF(c.x() - R * 0.86, c.y() - R * 0.86, R * 1.72, R * 1.72), 90 - i * step,
                     -step);
        sector.closeSubpath();
        p.setBrush(colour_of(kWheelOrder[i]));
        p.drawPath(sector);
    }
    QRadialGradient cone(c - QPointF(R * 0.2, R * 0.2), R * 0.6);
    cone.setColorAt(0.0, QColor(200, 130, 60));
    cone.setColorAt(1.0, QColor(90, 40, 14));
    p.setPen(QPen(QColor(230, 190, 90), R * 0.05));
    p.setBrush(cone);
    p.drawEllipse(c, R * 0.52, R * 0.52);
    p.setPen(QPen(QColor(230, 230, 236), R * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - QPointF(R * 0.3, R * 0.3), c + QPointF(R * 0.3, R * 0.3));
    p.drawLine(c - QPointF(R * 0.3, -R * 0.3), c + QPointF(R * 0.3, -R * 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(R * 0.55, -R * 0.55), R * 0.12, R * 0.12);
    if (arrow) {
        // A curved arrow round the wheel says "spin".
        const QRectF ring(c.x() - W * 0.44, c.y() - W * 0.44, W * 0.88, W * 0.88);
        QPainterPath arc;
        // arcMoveTo starts the path on the ring itself; without it a line would be drawn from the
        // origin. The sweep goes clockwise from the left, over the top, to the lower right.
        arc.arcMoveTo(ring, 200);
        arc.arcTo(ring, 200, -250);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(60, 36, 0), W * 0.11, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(arc);
        p.setPen(QPen(QBrush(gold_gradient(QPointF(0, 0), QPointF(0, W))), W * 0.07, Qt::SolidLine,
                      Qt::FlatCap));
        // The same arc again in a narrower gold stroke, which leaves a dark edge of 0.02 W on both
        // sides.
        p.drawPath(arc);
        const QPointF tip = arc.pointAtPercent(1.0);
        const double a = -(200 - 250) * M_PI / 180.0; // direction of travel at the end
        const QPointF dir(std::sin(a), std::cos(a));
        const QPointF side(-dir.y(), dir.x());
        QPainterPath head;
        head.moveTo(tip + dir * W * 0.16);
        head.lineTo(tip + side * W * 0.12);
        head.lineTo(tip - side * W * 0.12);
        head.closeSubpath();
        p.setPen(QPen(QColor(60, 36, 0), W * 0.02));
        p.setBrush(QColor(240, 196, 70));
        p.drawPath(head);
    }
    p.end();
    return downscale(big, size, size);
}

QImage back_strip() {
    QImage img = canvas(639, 114);
    QPainter p(&img);
    antialias(p);
    QPainterPath all;
    all.addRect(0, 0, 639, 114);
    paint_wood(p, all, QRectF(0, 0, 639, 114), QColor(120, 56, 26), QColor(56, 20, 8), 21);
    // A dark veil over the wood, heaviest at the top and clear in the middle, so it has to follow
    // the wood and come before the rails and the lettering.
    QLinearGradient light(0, 0, 0, 114);
    light.setColorAt(0.0, QColor(0, 0, 0, 120));
    light.setColorAt(0.5, QColor(0, 0, 0, 0));
    light.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillRect(QRect(0, 0, 639, 114), light);
    // Brass rails along both edges, and a row of lamps above the lettering.
    for (double y : {4.0, 109.0}) {
        QPainterPath rail;
        rail.moveTo(0, y);
        rail.lineTo(639, y);
        stroke_gold(p, rail, 4);
    }
    for (int i = 0; i < 26; ++i) {
        // The lamps run from x = 205 to 617.5, so the row's middle, 411.25, sits over the
        // lettering centred at 412. The last colour stop has no alpha, so the glow fades out
        // without an edge.
        const QPointF at(205 + i * 16.5, 17);
        QRadialGradient lamp(at, 6);
        lamp.setColorAt(0.0, QColor(255, 250, 210));
        lamp.setColorAt(0.45, QColor(255, 206, 80));
        lamp.setColorAt(1.0, QColor(255, 160, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(lamp);
        p.drawEllipse(at, 6, 6);
    }
    draw_fancy_text(p, QStringLiteral("ROULETTE"), serif_bold(46), QPointF(412, 58),
                    gold_gradient(QPointF(0, 38), QPointF(0, 80)), QColor(40, 20, 0), 1.6, 3.0);
    // As wide as the row of lamps above at most.
    const char* const kind = "AMERICAN  \u2022  DOUBLE ZERO";
    draw_fancy_text(p, printed(kind),
                    fitted_print(font(QStringLiteral("DejaVu Serif"), 13, QFont::Bold), kind, 400),
                    QPointF(412, 94), kCream, QColor(30, 10, 0), 0.8, 1.0);
    p.end();
    // The canvas carries alpha, which the BMP does not need, so it is dropped here.
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage roulette_icon() {
    return mini_wheel(32, false);
}

// The first wheel frame paints the bowl and the other seven reuse it. The entries leave out the
// folder and so go to the data directory.
Pictures paint_roulette() {
    Pictures out;
    out.push_back({QStringLiteral("roulette_table.bmp"), table(), Format::Bmp});
    out.push_back({QStringLiteral("roulette_back.bmp"), back_strip(), Format::Bmp});
    for (int f = 0; f < 8; ++f)
        out.push_back({QStringLiteral("wheel%1.bmp").arg(f), wheel_frame(f), Format::Bmp});
    out.push_back({QStringLiteral("spin.ico"), mini_wheel(32, true), Format::Ico});
    return out;
}

} // namespace artgen
