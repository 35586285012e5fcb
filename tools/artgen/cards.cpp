// SPDX-License-Identifier: GPL-3.0-or-later
#include "families.h"
#include "quantise.h"

#include <QRadialGradient>

#include <array>
#include <cmath>

namespace artgen {

namespace {

// Paints the 52 card faces, eight card backs and a shoe picture to match each back, and returns
// them as named pictures. Shapes are drawn at kScale times their final size, usually as final
// pixels times S, and then downscaled so that fine lines come out smooth. For a face, the corner
// indices go on first and then the ace, pip or court routine for its rank fills the middle. Each
// back is painted once at the large size, and that one image feeds both the 16-colour back and the
// card seen in the shoe. Painting runs from back to front throughout, so the order of the drawing
// calls decides what covers what.
constexpr int kCellW = 65, kCellH = 73, kScale = 4;

const QColor kRedInk(200, 16, 32);
const QColor kBlackInk(20, 20, 24);
const QColor kPaper(253, 253, 250);

QColor ink(int suit) {
    return suit_is_red(suit) ? kRedInk : kBlackInk;
}

// Ranks run from 1 (ace) to 13 (king). There is no range check: a rank outside the four named
// cases is simply printed as its number.
QString rank_text(int rank) {
    switch (rank) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(rank);
    }
}

// The glyphs of a rank, scaled to a fixed cap height and at most max_w wide, centred.
QPainterPath rank_glyph(int rank, QPointF centre, double cap, double max_w) {
    // The outline is taken at an arbitrary size of 100, since its bounding box is then scaled to
    // fit. The box is that of the ink, so a tail below the baseline, as on Q, counts towards the
    // height.
    QPainterPath path;
    QFont f = font(QStringLiteral("Liberation Serif"), 100, QFont::Bold);
    // Only "10" has two characters. Closing them up makes the outline narrower, so it needs less
    // horizontal squeezing below.
    if (rank == 10)
        f.setLetterSpacing(QFont::PercentageSpacing, 88);
    path.addText(0, 0, f, rank_text(rank));
    const QRectF b = path.boundingRect();
    const double sy = cap / b.height();
    // The height is met exactly and only the width gives way. With cap 40 and max_w 44, an outline
    // 80 high and 110 wide gets sy 0.5 and sx 0.4, ending 40 high and 44 wide; a narrow one keeps
    // sx equal to sy and its true shape.
    const double sx = std::min(sy, max_w / b.width());
    QTransform t;
    // Qt applies these to the path in reverse order: the box centre moves to the origin, is scaled
    // there, then moves to the wanted centre. In another order the scale would shift the glyph as
    // well.
    t.translate(centre.x(), centre.y());
    t.scale(sx, sy);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

// Draws a suit w by h centred on c. Moving the origin to c first makes the half turn spin the pip
// in place, and the save and restore keep the transform, pen and brush from leaking into the
// caller.
void pip(QPainter& p, int suit, QPointF c, double w, double h, bool flipped) {
    p.save();
    p.translate(c);
    if (flipped)
        p.rotate(180);
    p.setPen(Qt::NoPen);
    p.setBrush(ink(suit));
    p.drawPath(suit_path(suit, QRectF(-w / 2, -h / 2, w, h)));
    p.restore();
}

// Draws the top left index only; card_face_4x calls it again under a half turn for the opposite
// corner. In final pixels the rank spans y 3 to 13 and the pip y 14.8 to 22.4, so the two don't
// touch.
void corner_index(QPainter& p, int rank, int suit) {
    const double S = kScale;
    p.setPen(Qt::NoPen);
    p.setBrush(ink(suit));
    p.drawPath(rank_glyph(rank, QPointF(7.2 * S, 8.0 * S), 10.0 * S, 11.0 * S));
    pip(p, suit, QPointF(7.2 * S, 18.6 * S), 7.0 * S, 7.6 * S, false);
}

// One pip's place: col indexes the three columns in number_pips, so it must stay within 0 to 2,
// and row is a fraction of the way from the top pip row (0) to the bottom one (1).
struct Spot {
    int col;
    double row;
};

// Meant for ranks 2 to 10. The default branch is the ten, so any rank not listed would also get
// ten spots.
std::vector<Spot> pip_layout(int rank) {
    switch (rank) {
    case 2:
        return {{1, 0}, {1, 1}};
    case 3:
        return {{1, 0}, {1, 0.5}, {1, 1}};
    case 4:
        return {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    case 5:
        return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
    case 6:
        return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 7:
        return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
    case 8:
        return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
    case 9:
        return {{0, 0},       {2, 0},       {0, 1.0 / 3}, {2, 1.0 / 3}, {1, 0.5},
                {0, 2.0 / 3}, {2, 2.0 / 3}, {0, 1},       {2, 1}};
    default:
        // The ten's two middle pips lie halfway between neighbouring outer rows: 1/6 is between 0
        // and 1/3, and 5/6 is between 2/3 and 1.
        return {{0, 0},       {2, 0},       {1, 1.0 / 6}, {0, 1.0 / 3}, {2, 1.0 / 3},
                {0, 2.0 / 3}, {2, 2.0 / 3}, {1, 5.0 / 6}, {0, 1},       {2, 1}};
    }
}

void number_pips(QPainter& p, int rank, int suit) {
    const double S = kScale;
    // Both axes are symmetric about the middle of the 65 x 73 cell: the columns lie 11.7 either
    // side of 32.5, and the rows run from 12 to 61 around 36.5. Change one side and the layout no
    // longer matches its own half turn.
    const std::array<double, 3> cols = {20.8 * S, 32.5 * S, 44.2 * S};
    const double top = 12.0 * S, bottom = 61.0 * S;
    for (const Spot& s : pip_layout(rank)) {
        const double y = top + (bottom - top) * s.row;
        // Pips below the middle are turned upside down. The test is strict, so a pip at exactly
        // 0.5, such as the centre of a five, stays upright. At row 0.25 the height is 48 + 196 *
        // 0.25 = 97 in large pixels.
        pip(p, suit, QPointF(cols[size_t(s.col)], y), 9.4 * S, 10.4 * S, s.row > 0.5);
    }
}

void ace_pip(QPainter& p, int suit) {
    const double S = kScale;
    const QPointF c(32.5 * S, 36.5 * S);
    if (suit == 3) {
        // The ace of spades carries the maker's flourish.
        p.setPen(QPen(QColor(20, 20, 24), 0.7 * S));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c + QPointF(0, 0.5 * S), 19.0 * S, 21.0 * S);
        p.setPen(QPen(QColor(190, 150, 50), 0.6 * S));
        p.drawEllipse(c + QPointF(0, 0.5 * S), 17.4 * S, 19.4 * S);
        // The two rings are drawn first and the pip over them. It is larger than on the other
        // aces, and the return below keeps the ordinary pip from being added on top.
        pip(p, suit, c, 27.0 * S, 30.0 * S, false);
        return;
    }
    pip(p, suit, c, 24.0 * S, 27.0 * S, false);
}

// One half of a court figure, in the frame's top half; the card shows it twice, head to foot.
void court_half(QPainter& p, const QRectF& half, int rank, int suit) {
    const double fw = half.width(), fh = half.height();
    // P turns fractions of the half frame into painter coordinates, with v growing downwards.
    // Sizes that use fw for both radii stay round, while those that mix fw and fh stretch with the
    // frame.
    auto P = [&](double u, double v) { return QPointF(half.left() + u * fw, half.top() + v * fh); };
    const QColor yellow(244, 196, 48), skin(250, 218, 178), line(24, 24, 40);
    const QColor blue(34, 64, 168), red(204, 30, 40), black(26, 26, 30);
    const bool red_suit = suit_is_red(suit);
    // The robe separates the two black suits: suit 0 wears blue and the other black. The panel
    // takes a colour that stands out from the robe, blue on red and red on blue or black.
    const QColor robe = red_suit ? red : (suit == 0 ? blue : black);
    const QColor panel = red_suit ? blue : red;
    const QPen outline(line, fw * 0.014, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // What the figure holds, behind it.
    p.setPen(outline);
    // The king holds a sword, the queen a flower and the jack an axe. The last branch takes any
    // rank other than 13 and 12.
    if (rank == 13) {
        p.setBrush(QColor(200, 204, 214));
        QPainterPath blade;
        blade.moveTo(P(0.17, 0.06));
        blade.lineTo(P(0.22, 0.06));
        blade.lineTo(P(0.22, 0.7));
        blade.lineTo(P(0.17, 0.7));
        blade.closeSubpath();
        p.drawPath(blade);
        p.setBrush(yellow);
        p.drawRect(QRectF(P(0.1, 0.66), P(0.29, 0.72)));
    } else if (rank == 12) {
        p.setBrush(QColor(60, 140, 60));
        p.drawRect(QRectF(P(0.79, 0.2), P(0.81, 0.75)));
        p.setBrush(red);
        p.drawEllipse(P(0.8, 0.2), fw * 0.07, fw * 0.07);
        p.setBrush(yellow);
        p.drawEllipse(P(0.8, 0.2), fw * 0.03, fw * 0.03);
    } else {
        p.setBrush(QColor(150, 100, 50));
        p.drawRect(QRectF(P(0.8, 0.02), P(0.83, 0.9)));
        p.setBrush(QColor(200, 204, 214));
        QPainterPath axe;
        axe.moveTo(P(0.83, 0.08));
        axe.quadTo(P(0.97, 0.12), P(0.94, 0.26));
        axe.lineTo(P(0.83, 0.22));
        axe.closeSubpath();
        p.drawPath(axe);
    }

    // Robe with its centre panel and trim.
    QPainterPath gown;
    gown.moveTo(P(0.2, 0.62));
    gown.lineTo(P(0.8, 0.62));
    gown.lineTo(P(0.97, 1.0));
    gown.lineTo(P(0.03, 1.0));
    gown.closeSubpath();
    p.setBrush(robe);
    p.drawPath(gown);
    QPainterPath front;
    front.moveTo(P(0.4, 0.64));
    front.lineTo(P(0.6, 0.64));
    front.lineTo(P(0.64, 1.0));
    front.lineTo(P(0.36, 1.0));
    front.closeSubpath();
    p.setBrush(panel);
    p.drawPath(front);
    p.setBrush(yellow);
    // The trim follows the slanted sides of the front panel. The left band runs from u 0.355-0.405
    // at the top to 0.32-0.37 at the hem, around a panel edge that goes from 0.4 to 0.36; the
    // right band mirrors it.
    for (double u : {0.38, 0.62}) {
        QPainterPath band;
        band.moveTo(P(u - 0.025, 0.64));
        band.lineTo(P(u + 0.025, 0.64));
        band.lineTo(P(u + (u < 0.5 ? -0.01 : 0.06), 1.0));
        band.lineTo(P(u + (u < 0.5 ? -0.06 : 0.01), 1.0));
        band.closeSubpath();
        p.drawPath(band);
    }
    // The studs move outwards as the gown widens. On the left, u is about 0.181 at v 0.76 and
    // 0.164 at v 0.9; the right side mirrors this.
    for (double v : {0.76, 0.9})
        for (double u : {0.2, 0.8})
            p.drawEllipse(P(u + (u < 0.5 ? -0.04 : 0.04) * (v - 0.6) * 3, v), fw * 0.03, fw * 0.03);

    // Collar.
    p.setBrush(QColor(252, 252, 248));
    p.drawEllipse(P(0.5, 0.63), fw * 0.2, fh * 0.06);
    p.setBrush(line);
    p.setPen(Qt::NoPen);
    for (double u : {0.38, 0.46, 0.54, 0.62})
        p.drawEllipse(P(u, 0.63), fw * 0.012, fw * 0.012);
    // The collar dots were drawn without a pen. The outline has to come back here because the
    // hair, face and beard rely on it.
    p.setPen(outline);

    // Hair behind the face.
    p.setBrush(rank == 13 ? QColor(236, 236, 230) : yellow);
    // The queen's hair falls to the collar. The others get an oval wider than the face, so a rim
    // of hair remains once the face is painted over it.
    if (rank == 12) {
        QPainterPath hair;
        hair.moveTo(P(0.33, 0.3));
        hair.quadTo(P(0.27, 0.5), P(0.3, 0.6));
        hair.lineTo(P(0.7, 0.6));
        hair.quadTo(P(0.73, 0.5), P(0.67, 0.3));
        hair.closeSubpath();
        p.drawPath(hair);
    } else {
        p.drawEllipse(P(0.5, 0.4), fw * 0.17, fh * 0.15);
    }

    // Face.
    p.setBrush(skin);
    p.drawEllipse(P(0.5, 0.42), fw * 0.13, fh * 0.145);
    if (rank == 13) {
        // The beard goes over the face but under the mouth drawn next. Its upper edge dips to v
        // 0.48 in the middle, so a mouth placed much lower or painted earlier would be lost in it.
        QPainterPath beard;
        beard.moveTo(P(0.38, 0.44));
        beard.quadTo(P(0.4, 0.6), P(0.5, 0.62));
        beard.quadTo(P(0.6, 0.6), P(0.62, 0.44));
        beard.quadTo(P(0.5, 0.52), P(0.38, 0.44));
        p.setBrush(QColor(236, 236, 230));
        p.drawPath(beard);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(line);
    p.drawEllipse(P(0.45, 0.4), fw * 0.016, fw * 0.016);
    p.drawEllipse(P(0.55, 0.4), fw * 0.016, fw * 0.016);
    p.setBrush(red);
    p.drawEllipse(P(0.5, 0.49), fw * 0.03, fw * 0.012);
    p.setPen(outline);

    // Headgear.
    if (rank == 13 || rank == 12) {
        const double base = rank == 13 ? 0.3 : 0.29;
        const double rise = rank == 13 ? 0.2 : 0.13;
        const double halfw = rank == 13 ? 0.15 : 0.12;
        QPainterPath crown;
        crown.moveTo(P(0.5 - halfw, base));
        // This counts the dips, not the tips. For the king, i runs from 0 to 6: the even steps
        // give four tips at v 0.1 and the odd ones three dips at v 0.21. The queen gets six tips
        // and five dips.
        const int points = rank == 13 ? 3 : 5;
        for (int i = 0; i <= points * 2; ++i) {
            const double u = 0.5 - halfw + 2 * halfw * i / (points * 2.0);
            const double v = (i % 2 == 0) ? base - rise : base - rise * 0.45;
            crown.lineTo(P(u, v));
        }
        crown.lineTo(P(0.5 + halfw, base));
        crown.closeSubpath();
        p.setBrush(yellow);
        p.drawPath(crown);
        p.setBrush(red);
        // The red band covers the straight foot of the crown, and the jewel is centred in its
        // height of 0.05.
        p.drawRect(QRectF(P(0.5 - halfw, base - 0.05), P(0.5 + halfw, base)));
        p.setBrush(blue);
        p.drawEllipse(P(0.5, base - 0.025), fw * 0.025, fw * 0.025);
    } else {
        QPainterPath cap;
        cap.moveTo(P(0.33, 0.32));
        cap.quadTo(P(0.32, 0.14), P(0.55, 0.15));
        cap.quadTo(P(0.7, 0.17), P(0.68, 0.32));
        cap.closeSubpath();
        // The cap repeats the panel colour, so it stands out from the robe.
        p.setBrush(red_suit ? blue : red);
        p.drawPath(cap);
        p.setBrush(yellow);
        p.drawRect(QRectF(P(0.33, 0.29), P(0.68, 0.33)));
        QPainterPath feather;
        feather.moveTo(P(0.6, 0.2));
        feather.quadTo(P(0.78, 0.02), P(0.9, 0.1));
        feather.quadTo(P(0.76, 0.12), P(0.63, 0.24));
        feather.closeSubpath();
        p.setBrush(QColor(252, 252, 248));
        p.drawPath(feather);
    }

    // The suit beside the head.
    p.setPen(Qt::NoPen);
    p.setBrush(ink(suit));
    // Drawn last so that it stays on top: the box reaches u 0.21, while the king's blade starts at
    // 0.17. Both sides are taken from fw, which keeps the suit's proportions whatever the height
    // of the half.
    p.drawPath(suit_path(suit, QRectF(P(0.05, 0.05), QSizeF(fw * 0.16, fw * 0.18))));
}

void court_card(QPainter& p, int rank, int suit) {
    const double S = kScale;
    // The frame is centred on the cell, at 32.5 by 36.5 final pixels, so the court figure and the
    // corner indices turn about the same point.
    const QRectF frame(13.8 * S, 5.6 * S, 37.4 * S, 61.8 * S);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 236));
    p.drawRect(frame);
    const QRectF top(frame.left(), frame.top(), frame.width(), frame.height() / 2);
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1) {
            // A half turn about the frame's centre carries the top half exactly onto the bottom
            // one: y 5.6 lands on 67.4. The same drawing code then serves both.
            p.translate(frame.center());
            p.rotate(180);
            p.translate(-frame.center());
        }
        // Set after the rotation, so the clip turns with the figure and keeps each half on its own
        // side of the middle line.
        p.setClipRect(top);
        court_half(p, top, rank, suit);
        p.restore();
    }
    // The dividing line and borders come after both halves, so they cover the cut edges of the
    // figures.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 40, 120), 0.55 * S));
    p.drawLine(QPointF(frame.left(), frame.center().y()),
               QPointF(frame.right(), frame.center().y()));
    p.setPen(QPen(QColor(30, 40, 120), 0.7 * S));
    p.drawRect(frame);
    p.setPen(QPen(QColor(210, 160, 40), 0.45 * S));
    p.drawRect(frame.adjusted(1.1 * S, 1.1 * S, -1.1 * S, -1.1 * S));
}

// Returns the face at 260 x 292 pixels. The border's centre line lies half a final pixel inside
// the cell, so a stroke one final pixel wide fills the outermost pixel row and column without
// being cut off.
QImage card_face_4x(int rank, int suit) {
    const double S = kScale;
    QImage big = canvas(kCellW * kScale, kCellH * kScale, kPaper);
    QPainter p(&big);
    antialias(p);
    // A faint edge so the card reads on a white background too.
    p.setPen(QPen(QColor(196, 196, 200), 1.0 * S));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5 * S, 0.5 * S, (kCellW - 1) * S, (kCellH - 1) * S));
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        if (corner == 1) {
            // Moving to the far corner and turning by 180 degrees maps (x, y) to (260 - x, 292 -
            // y), which puts the second index upside down at the bottom right.
            p.translate(kCellW * S, kCellH * S);
            p.rotate(180);
        }
        corner_index(p, rank, suit);
        p.restore();
    }
    if (rank == 1)
        ace_pip(p, suit);
    else if (rank <= 10)
        number_pips(p, rank, suit);
    else
        court_card(p, rank, suit);
    p.end();
    return big;
}

QImage card_face(int rank, int suit) {
    return downscale(card_face_4x(rank, suit), kCellW, kCellH);
}

// ---- card backs ----------------------------------------------------------------------------

void lattice(QPainter& p, const QRectF& field, const QColor& bg, const QColor& fg, double step) {
    p.fillRect(field, bg);
    p.save();
    p.setClipRect(field);
    p.setPen(QPen(fg, step * 0.12));
    // Each line runs sideways by the height of the field, which makes it a 45 degree diagonal.
    // Lines therefore have to start well left of the field to reach its lower corners; the surplus
    // on both sides is clipped.
    const double span = field.width() + field.height();
    for (double d = -span; d < span; d += step) {
        p.drawLine(QPointF(field.left() + d, field.top()),
                   QPointF(field.left() + d + field.height(), field.bottom()));
        p.drawLine(QPointF(field.left() + d, field.bottom()),
                   QPointF(field.left() + d + field.height(), field.top()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    // Dot rows are half a step apart and odd rows shift by half a step. The row number is
    // recovered by rounding, because y gathers floating point error and truncation could give a
    // row the wrong parity.
    for (double y = field.top(); y <= field.bottom() + step; y += step / 2)
        for (double x =
                 field.left() + (int(std::lround((y - field.top()) / (step / 2))) % 2) * step / 2;
             x <= field.right() + step; x += step)
            p.drawEllipse(QPointF(x, y), step * 0.14, step * 0.14);
    p.restore();
}

// Line widths follow rx, so the medallion scales as a whole. Without a mark it draws only the
// rings, and the caller can put its own emblem in the middle, as design 1 does with a star. It
// leaves its pen and brush set on the painter.
void medallion(QPainter& p, QPointF c, double rx, double ry, const QColor& ring, const QColor& fill,
               const QString& mark, const QColor& mark_colour) {
    p.setPen(QPen(ring, rx * 0.12));
    p.setBrush(fill);
    p.drawEllipse(c, rx, ry);
    p.setPen(QPen(mark_colour, rx * 0.04));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rx * 0.82, ry * 0.84);
    if (!mark.isEmpty()) {
        QFont f = font(QStringLiteral("DejaVu Serif"), ry * 1.2, QFont::Bold, true);
        p.setPen(Qt::NoPen);
        p.setBrush(mark_colour);
        p.drawPath(text_path(mark, f, c));
    }
}

void star(QPainter& p, QPointF c, double r_out, double r_in, int points, double rot_deg) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        // The vertices alternate between outer and inner radius, 180 / points degrees apart. The
        // -90 puts the first tip straight up, since y grows downwards: five points give steps of
        // 36 degrees. Fill and outline are whatever the caller has set.
        const double a = (rot_deg - 90.0 + i * 180.0 / points) * M_PI / 180.0;
        const double r = (i % 2) ? r_in : r_out;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    p.drawPath(path);
}

// Paints one back at W x H. Nearly all measures are fractions of W or H, so the design survives a
// change of size. A white margin of 5% of W stays around the field; designs beyond 6 fall to the
// default.
QImage back_big(int design, int W, int H) {
    QImage img = canvas(W, H, Qt::white);
    QPainter p(&img);
    antialias(p);
    const double m = W * 0.05;
    const QRectF field(m, m, W - 2 * m, H - 2 * m);
    const QPointF c = field.center();
    const QColor gold(222, 176, 60);
    switch (design) {
    case 0:
    case 1: {
        const QColor base = design == 0 ? QColor(176, 22, 34) : QColor(24, 56, 150);
        lattice(p, field, base, QColor(255, 255, 255), W * 0.085);
        // This stroke is 0.05 W wide and its centre line lies 0.025 W inside the field, so it
        // covers exactly the outer 0.05 W and hides the ragged ends of the lattice. The thin white
        // line then sits just inside it.
        p.setPen(QPen(base, W * 0.05));
        p.setBrush(Qt::NoBrush);
        p.drawRect(field.adjusted(W * 0.025, W * 0.025, -W * 0.025, -W * 0.025));
        p.setPen(QPen(Qt::white, W * 0.012));
        p.drawRect(field.adjusted(W * 0.06, W * 0.06, -W * 0.06, -W * 0.06));
        if (design == 0) {
            medallion(p, c, W * 0.2, H * 0.2, Qt::white, base, QStringLiteral("J"), gold);
        } else {
            medallion(p, c, W * 0.2, H * 0.2, Qt::white, base, QString(), gold);
            p.setPen(Qt::NoPen);
            p.setBrush(gold);
            star(p, c, W * 0.14, W * 0.06, 5, 0);
        }
        break;
    }
    case 2: { // argyle in two greens with gold threads
        p.fillRect(field, QColor(20, 96, 52));
        p.save();
        p.setClipRect(field);
        const double dw = field.width() / 3, dh = field.height() / 4;
        // Rows and columns start one outside the field so that cut diamonds fill its edges. In C++
        // -1 % 2 is -1, so both parity tests compare with zero rather than with 1, and row -1
        // still counts as odd.
        for (int row = -1; row <= 4; ++row)
            for (int col = -1; col <= 3; ++col) {
                const QPointF d(field.left() + dw * (col + 0.5 * (row % 2 ? 1 : 0)),
                                field.top() + dh * row);
                QPainterPath diamond;
                diamond.moveTo(d + QPointF(0, -dh * 0.5));
                diamond.lineTo(d + QPointF(dw * 0.5, 0));
                diamond.lineTo(d + QPointF(0, dh * 0.5));
                diamond.lineTo(d + QPointF(-dw * 0.5, 0));
                diamond.closeSubpath();
                p.setPen(Qt::NoPen);
                p.setBrush((row + col) % 2 ? QColor(60, 150, 80) : QColor(12, 70, 38));
                p.drawPath(diamond);
            }
        p.setPen(QPen(gold, W * 0.012, Qt::DashLine));
        // The field is four dh high, so each thread moves sideways by 2 * dw on its way down, or
        // half a diamond's width per row. The start values reach past both sides so that the
        // slanted threads cover the corners.
        for (double d = -field.height(); d < field.width() + field.height(); d += dw / 2) {
            p.drawLine(QPointF(field.left() + d, field.top()),
                       QPointF(field.left() + d + field.height() * dw / (2 * dh), field.bottom()));
            p.drawLine(QPointF(field.left() + d, field.bottom()),
                       QPointF(field.left() + d + field.height() * dw / (2 * dh), field.top()));
        }
        p.restore();
        p.setPen(QPen(gold, W * 0.025));
        p.setBrush(Qt::NoBrush);
        p.drawRect(field.adjusted(W * 0.02, W * 0.02, -W * 0.02, -W * 0.02));
        break;
    }
    case 3: { // purple sunburst with a gold rosette
        p.fillRect(field, QColor(74, 24, 110));
        p.save();
        p.setClipRect(field);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 32; ++i) {
            // Each ray fills the first half of its 1/32 turn, 5.625 of 11.25 degrees, and leaves
            // the ground showing in the rest. The length W exceeds the distance from the centre to
            // a field corner at the proportions used here, so the rays reach the edge and are
            // clipped.
            const double a0 = i * 2 * M_PI / 32, a1 = (i + 0.5) * 2 * M_PI / 32;
            QPainterPath ray;
            ray.moveTo(c);
            ray.lineTo(c + QPointF(std::cos(a0), std::sin(a0)) * W);
            ray.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * W);
            ray.closeSubpath();
            p.setBrush(QColor(128, 60, 170));
            p.drawPath(ray);
        }
        p.restore();
        p.setPen(QPen(gold, W * 0.02));
        // The disc covers the point where the rays meet; the star and then the small hole are laid
        // over it.
        p.setBrush(QColor(74, 24, 110));
        p.drawEllipse(c, W * 0.2, W * 0.2);
        p.setBrush(gold);
        p.setPen(Qt::NoPen);
        star(p, c, W * 0.17, W * 0.09, 8, 0);
        p.setBrush(QColor(74, 24, 110));
        p.drawEllipse(c, W * 0.05, W * 0.05);
        p.setPen(QPen(gold, W * 0.03));
        p.setBrush(Qt::NoBrush);
        p.drawRect(field.adjusted(W * 0.02, W * 0.02, -W * 0.02, -W * 0.02));
        break;
    }
    case 4: { // black and gold crest
        p.fillRect(field, QColor(18, 18, 20));
        p.setPen(QPen(gold, W * 0.02));
        p.setBrush(Qt::NoBrush);
        p.drawRect(field.adjusted(W * 0.03, W * 0.03, -W * 0.03, -W * 0.03));
        p.drawRect(field.adjusted(W * 0.07, W * 0.07, -W * 0.07, -W * 0.07));
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        for (const QPointF& corner : {field.topLeft() + QPointF(W * 0.14, W * 0.14),
                                      field.topRight() + QPointF(-W * 0.14, W * 0.14),
                                      field.bottomLeft() + QPointF(W * 0.14, -W * 0.14),
                                      field.bottomRight() + QPointF(-W * 0.14, -W * 0.14)})
            p.drawPath(suit_path(
                3, QRectF(corner - QPointF(W * 0.05, W * 0.05), QSizeF(W * 0.1, W * 0.1))));
        QPainterPath shield;
        // Goes clockwise from the top left, down the right side to the tip at 0.24 H below the
        // centre, and back up. The left control points mirror the right, so a change to one side
        // needs the same on the other.
        shield.moveTo(c + QPointF(-W * 0.22, -H * 0.2));
        shield.lineTo(c + QPointF(W * 0.22, -H * 0.2));
        shield.lineTo(c + QPointF(W * 0.22, H * 0.02));
        shield.quadTo(c + QPointF(W * 0.2, H * 0.17), c + QPointF(0, H * 0.24));
        shield.quadTo(c + QPointF(-W * 0.2, H * 0.17), c + QPointF(-W * 0.22, H * 0.02));
        shield.closeSubpath();
        p.setPen(QPen(gold, W * 0.025));
        p.setBrush(QColor(120, 16, 24));
        p.drawPath(shield);
        QFont f = font(QStringLiteral("DejaVu Serif"), H * 0.2, QFont::Bold);
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawPath(text_path(QStringLiteral("JV"), f, c + QPointF(0, H * 0.01)));
        break;
    }
    case 5: { // tartan
        p.fillRect(field, QColor(20, 34, 84));
        p.save();
        p.setClipRect(field);
        const double s = W * 0.3;
        p.setPen(Qt::NoPen);
        for (double o = field.left() - s; o < field.right() + s; o += s) {
            // The stripes are partly transparent, so where the upright and level ones cross the
            // colours mix as in woven cloth. Each pattern repeat holds green up to 0.36 s, red
            // from 0.55 to 0.67 s and a thin yellow line at 0.84 s.
            p.setBrush(QColor(20, 110, 60, 150));
            p.drawRect(QRectF(o, field.top(), s * 0.36, field.height()));
            p.setBrush(QColor(196, 24, 34, 150));
            p.drawRect(QRectF(o + s * 0.55, field.top(), s * 0.12, field.height()));
        }
        for (double o = field.top() - s; o < field.bottom() + s; o += s) {
            p.setBrush(QColor(20, 110, 60, 150));
            p.drawRect(QRectF(field.left(), o, field.width(), s * 0.36));
            p.setBrush(QColor(196, 24, 34, 150));
            p.drawRect(QRectF(field.left(), o + s * 0.55, field.width(), s * 0.12));
        }
        p.setPen(QPen(QColor(240, 200, 60), W * 0.01));
        for (double o = field.left() - s; o < field.right() + s; o += s)
            p.drawLine(QPointF(o + s * 0.84, field.top()), QPointF(o + s * 0.84, field.bottom()));
        for (double o = field.top() - s; o < field.bottom() + s; o += s)
            p.drawLine(QPointF(field.left(), o + s * 0.84), QPointF(field.right(), o + s * 0.84));
        p.restore();
        break;
    }
    case 6: { // night sky with a crescent moon
        QLinearGradient sky(field.topLeft(), field.bottomLeft());
        sky.setColorAt(0.0, QColor(8, 14, 50));
        sky.setColorAt(1.0, QColor(30, 46, 120));
        p.fillRect(field, sky);
        Noise n(77);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 230, 150));
        for (int i = 0; i < 26; ++i) {
            const QPointF at(n.range(field.left() + W * 0.05, field.right() - W * 0.05),
                             n.range(field.top() + W * 0.05, field.bottom() - W * 0.05));
            // Keeps the stars off the moon, whose radius is 0.2 W: even the largest star, 0.045 W,
            // leaves a gap of at least 0.055 W. A rejected place is not drawn again, so there may
            // be fewer than 26 stars.
            if (QLineF(at, c).length() < W * 0.3)
                continue;
            star(p, at, W * n.range(0.02, 0.045), W * 0.012, 5, n.range(0, 70));
        }
        QPainterPath moon;
        moon.addEllipse(c, W * 0.2, W * 0.2);
        QPainterPath bite;
        // The circle cut away is shifted up and to the right and reaches beyond the moon's edge
        // there. That opens the crescent on this side and leaves it thickest at the lower left.
        bite.addEllipse(c + QPointF(W * 0.09, -W * 0.05), W * 0.17, W * 0.17);
        p.setBrush(QColor(250, 226, 130));
        p.drawPath(moon.subtracted(bite));
        p.setPen(QPen(gold, W * 0.02));
        p.setBrush(Qt::NoBrush);
        p.drawRect(field.adjusted(W * 0.02, W * 0.02, -W * 0.02, -W * 0.02));
        break;
    }
    default: { // waves of scales
        p.fillRect(field, QColor(0, 110, 120));
        p.save();
        p.setClipRect(field);
        const double r = W * 0.12;
        int row = 0;
        // Rows are a quarter of a circle's width apart and each one overlaps the row above, so
        // only the upper arcs stay visible as scales. Running past the bottom lets the last
        // visible rows be overlapped too.
        for (double y = field.top(); y < field.bottom() + r * 2; y += r * 0.5, ++row) {
            const double shift = (row % 2) ? r : 0;
            for (double x = field.left() - r * 2 + shift; x < field.right() + r * 2; x += r * 2) {
                // Rings are painted from the largest to the smallest, or the big ones would hide
                // the rest: light at r, teal at 0.75 r, light at 0.5 r, and an orange heart at
                // 0.25 r that replaces the teal of its parity.
                for (int k = 4; k >= 1; --k) {
                    const double rr = r * k / 4.0;
                    p.setPen(Qt::NoPen);
                    p.setBrush(k % 2 ? QColor(0, 110, 120) : QColor(240, 246, 240));
                    if (k == 1)
                        p.setBrush(QColor(236, 120, 40));
                    p.drawEllipse(QPointF(x, y), rr, rr);
                }
            }
        }
        p.restore();
        p.setPen(QPen(QColor(236, 120, 40), W * 0.03));
        p.setBrush(Qt::NoBrush);
        p.drawRect(field.adjusted(W * 0.02, W * 0.02, -W * 0.02, -W * 0.02));
        break;
    }
    }
    p.end();
    return img;
}

// Takes a card back at the large size and returns an 83 x 59 picture. The ground is transparent,
// so paint_cards can lay the result on the mat colour with flatten.
QImage shoe_picture(const QImage& back_4x) {
    const double S = kScale;
    const int W = 83 * kScale, H = 59 * kScale;
    QImage big = canvas(W, H, QColor(0, 0, 0, 0));
    QPainter p(&big);
    antialias(p);
    const QColor brass_dark(120, 84, 20);

    // The box, high at the back and open at the front, standing on a soft shadow.
    QRadialGradient shadow(QPointF(W * 0.55, H - 3 * S), W * 0.5);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 110));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(W * 0.55, H - 3 * S), W * 0.5, 4 * S);

    QPainterPath body;
    body.moveTo(18 * S, 56 * S);
    body.lineTo(81 * S, 56 * S);
    body.lineTo(81 * S, 5 * S);
    body.lineTo(20 * S, 16 * S);
    body.closeSubpath();
    paint_wood(p, body, body.boundingRect(), QColor(126, 66, 32), QColor(62, 26, 10), 3);
    QLinearGradient volume(0, 5 * S, 0, 56 * S);
    volume.setColorAt(0.0, QColor(255, 230, 200, 40));
    volume.setColorAt(0.5, QColor(0, 0, 0, 0));
    volume.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.setPen(QPen(QColor(30, 12, 4), 0.8 * S));
    p.setBrush(volume);
    // One call does two jobs: the half transparent gradient lightens the top and darkens the foot
    // of the wood already painted, and the pen outlines the box.
    p.drawPath(body);

    // The cards inside, seen over the top edge.
    QPainterPath edge;
    edge.moveTo(21 * S, 14.0 * S);
    edge.lineTo(79 * S, 3.6 * S);
    edge.lineTo(79 * S, 6.2 * S);
    edge.lineTo(21 * S, 16.6 * S);
    edge.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 244, 236));
    p.drawPath(edge);
    p.setPen(QPen(QColor(170, 166, 156), 0.3 * S));
    // Four thin lines, at t 0.5, 1.1, 1.7 and 2.3, run parallel to the sloping top inside a strip
    // 2.6 high, suggesting separate cards.
    for (double t = 0.5; t < 2.6; t += 0.6)
        p.drawLine(QPointF(21 * S, (14.0 + t) * S), QPointF(79 * S, (3.6 + t) * S));

    // Brass bands along the foot and under the top edge.
    QPainterPath foot;
    foot.moveTo(19 * S, 52 * S);
    foot.lineTo(80.5 * S, 52 * S);
    stroke_gold(p, foot, 2.2 * S);
    QPainterPath rim;
    rim.moveTo(20.5 * S, 18.2 * S);
    rim.lineTo(80.5 * S, 7.4 * S);
    stroke_gold(p, rim, 1.2 * S);
    // Corner studs.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 186, 90));
    p.drawEllipse(QPointF(77.5 * S, 52 * S), 1.6 * S, 1.6 * S);

    // The slanted front with the top card's back showing through the mouth.
    QPainterPath face;
    // The front is painted after the box and its bands because it covers their left ends.
    face.moveTo(1.5 * S, 21 * S);
    face.lineTo(21 * S, 14 * S);
    face.lineTo(20 * S, 57 * S);
    face.lineTo(1.5 * S, 57 * S);
    face.closeSubpath();
    paint_wood(p, face, face.boundingRect(), QColor(100, 48, 22), QColor(48, 20, 8), 9);
    p.setPen(QPen(QColor(30, 12, 4), 0.8 * S));
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);
    // The corners go top left, top right, bottom right, bottom left, and src below has to list
    // them in the same order; otherwise the back would appear mirrored or twisted.
    const QPolygonF card_quad({QPointF(3.6 * S, 24 * S), QPointF(18.8 * S, 18.6 * S),
                               QPointF(18.2 * S, 50.5 * S), QPointF(3.4 * S, 52 * S)});
    QTransform to_face;
    const QSizeF back = back_4x.deviceIndependentSize();
    const QPolygonF src({QPointF(0, 0), QPointF(back.width(), 0),
                         QPointF(back.width(), back.height()), QPointF(0, back.height())});
    // Finds the perspective mapping from the flat back to the slanted mouth. If the corners allow
    // none, the card is left out and the plain wood shows inside the gold frame.
    if (QTransform::quadToQuad(src, card_quad, to_face)) {
        p.save();
        // The true combines this mapping with the painter's current transform instead of replacing
        // it.
        p.setTransform(to_face, true);
        p.drawImage(0, 0, back_4x);
        p.restore();
    }
    QPainterPath mouth;
    mouth.addPolygon(card_quad);
    mouth.closeSubpath();
    // Painted after the card so that the gold covers the edges of the slanted image.
    stroke_gold(p, mouth, 1.1 * S);
    // The finger notch at the foot of the mouth.
    p.setPen(QPen(QColor(30, 12, 4), 0.6 * S));
    p.setBrush(QColor(40, 16, 6));
    // Qt counts angles in sixteenths of a degree, so 180 * 16 is half a turn. The chord keeps the
    // upper half of the ellipse, from y 47 to 51, with its flat side down.
    p.drawChord(QRectF(5.5 * S, 47 * S, 10 * S, 8 * S), 0, 180 * 16);
    p.end();
    return downscale(big, 83, 59);
}

} // namespace

// Gives code outside this namespace block the face before downscaling, drawn by the same routine
// as the strip.
QImage card_face_big(int rank, int suit) {
    return card_face_4x(rank, suit);
}

Pictures paint_cards() {
    Pictures out;
    // One row per suit and one column per rank, starting with the ace: rank 12 of suit 2 lies at x
    // 715, y 146. Code that cuts cards from the strip depends on this order and on the cell size.
    QImage strip = canvas(13 * kCellW, 4 * kCellH, Qt::white);
    {
        // The inner block ends the painter before the strip is stored below.
        QPainter p(&strip);
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                p.drawImage((rank - 1) * kCellW, suit * kCellH, card_face(rank, suit));
    }
    out.push_back({QStringLiteral("Cards.bmp"), strip, Format::Bmp});

    QImage shoes = canvas(83, 8 * 59, Qt::black);
    // This painter stays open across the loop, gathering the shoes in one column with design d at
    // y = d * 59. The canvas height allows for eight, so the loop count and that factor must
    // change together.
    QPainter sp(&shoes);
    for (int d = 0; d < 8; ++d) {
        const QImage big = back_big(d, 64 * kScale, 72 * kScale);
        // The back is 64 x 72, one pixel less each way than a face cell. Its 16 colours are picked
        // from this reduced image, so each design has a palette of its own.
        const QImage small = downscale(big, 64, 72);
        const QImage indexed = to_palette(small, median_cut_palette(small, 16));
        out.push_back(
            {QStringLiteral("design%1.bmp").arg(d), indexed, Format::Bmp16, Folder::Cardbacks});
        // The shoe shows the back as the player sees the card, in the same 16 colours.
        const QImage shoe = flatten(shoe_picture(big), kShoeMat);
        sp.drawImage(0, d * 59, shoe);
        // Design 0 is also stored under the plain names and without the Cardbacks folder, so its
        // back and shoe appear twice in the result.
        if (d == 0) {
            out.push_back({QStringLiteral("cardback.bmp"), indexed, Format::Bmp16});
            out.push_back({QStringLiteral("shoe.bmp"), shoe, Format::Bmp});
        }
    }
    // Finish painting before the column of shoes is copied into the result.
    sp.end();
    out.push_back({QStringLiteral("shoes.bmp"), shoes, Format::Bmp, Folder::Cardbacks});
    return out;
}

} // namespace artgen
