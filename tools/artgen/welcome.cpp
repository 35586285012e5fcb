// SPDX-License-Identifier: GPL-3.0-or-later
#include "families.h"

#include <QRadialGradient>

#include <cmath>

namespace artgen {

namespace {

// A stack of chips seen from the front and a little above.
void chip_stack(QPainter& p, QPointF base, double w, int count, int value) {
    const ChipLook look = chip_look(value);
    // These two ratios set the viewing angle: for w = 46 a chip's ellipse is 16.56 high and each
    // chip raises the stack by 5.06.
    const double h = w * 0.36, thick = w * 0.11;
    // Chips are painted from the bottom up, so each one covers the upper half of the ellipse
    // belonging to the chip beneath it.
    for (int i = 0; i < count; ++i) {
        const QPointF c = base - QPointF(0, i * thick);
        QLinearGradient side(c.x() - w / 2, 0, c.x() + w / 2, 0);
        side.setColorAt(0, look.body.darker(170));
        side.setColorAt(0.4, look.body.lighter(115));
        side.setColorAt(1, look.body.darker(200));
        QPainterPath band;
        band.addRect(QRectF(c.x() - w / 2, c.y() - thick, w, thick));
        band.addEllipse(QRectF(c.x() - w / 2, c.y() - h / 2, w, h));
        // The rectangle and the ellipse overlap. Under the default odd-even rule that overlap
        // would be left as a hole, so the winding rule is set before simplified() merges both into
        // one outline.
        band.setFillRule(Qt::WindingFill);
        p.setPen(Qt::NoPen);
        p.setBrush(side);
        p.drawPath(band.simplified());
        // Edge spots on the rim.
        p.setBrush(look.spot);
        for (int k = 0; k < 4; ++k) {
            // Spots sit 0.28 w apart, and odd chips are shifted by half a step so that the spots
            // of neighbouring chips alternate.
            const double x = c.x() - w * 0.42 + k * w * 0.28 + ((i % 2) ? w * 0.14 : 0);
            // On odd chips the fourth spot would start at -0.42 + 0.84 + 0.14 = 0.56 w, outside
            // the rim, and is dropped. On even chips it starts at 0.42 w and ends exactly at the
            // edge.
            if (x > c.x() + w * 0.45)
                continue;
            p.drawRect(QRectF(x, c.y() - thick * 0.8, w * 0.08, thick * 0.7));
        }
    }
    // The last chip's band ends at count * thick above base, which is where the top face has to be
    // centred.
    const QPointF top = base - QPointF(0, count * thick);
    p.save();
    p.translate(top);
    // The face is painted as a round chip in a square of side w, and this scale squashes it to
    // height h, matching the ellipses of the sides.
    p.scale(1.0, h / w);
    paint_chip(p, QRectF(-w / 2, -w / 2, w, w), look, QString());
    p.restore();
}

// Draws a die of side s centred on c, turned clockwise by angle in degrees. The face indexes the
// pip table directly, so it must be from 1 to 6 to show a real die.
void die(QPainter& p, QPointF c, double s, double angle, int face) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    QLinearGradient g(-s / 2, -s / 2, s / 2, s / 2);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(200, 200, 206));
    p.setPen(QPen(QColor(90, 90, 100), s * 0.03));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(-s / 2, -s / 2, s, s), s * 0.18, s * 0.18);
    // Each row is a 3 by 3 grid read line by line, and row 0 only fills the place before face 1.
    // Face 5, for example, sets cells 0, 2, 4, 6 and 8: the corners and the middle.
    static const int pips[7][9] = {{0},
                                   {0, 0, 0, 0, 1, 0, 0, 0, 0},
                                   {1, 0, 0, 0, 0, 0, 0, 0, 1},
                                   {1, 0, 0, 0, 1, 0, 0, 0, 1},
                                   {1, 0, 1, 0, 0, 0, 1, 0, 1},
                                   {1, 0, 1, 0, 1, 0, 1, 0, 1},
                                   {1, 0, 1, 1, 0, 1, 1, 0, 1}};
    p.setPen(Qt::NoPen);
    p.setBrush(face == 1 ? QColor(200, 20, 30) : QColor(20, 20, 24));
    // Cell i becomes a column and a row from -1 to 1 around the centre. Cell 5 gives column 1 and
    // row 0, so for s = 26 its pip lies 7.28 to the right.
    for (int i = 0; i < 9; ++i)
        if (pips[face][i])
            p.drawEllipse(QPointF((i % 3 - 1) * s * 0.28, (i / 3 - 1) * s * 0.28), s * 0.09,
                          s * 0.09);
    p.restore();
}

// The caller chooses only the height; the width follows from the proportions of the face image, so
// the picture is not distorted.
void card(QPainter& p, int rank, int suit, QPointF centre, double height, double angle) {
    const QImage face = card_face_big(rank, suit);
    const double w = height * face.width() / face.height();
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    // The shadow is drawn after the rotation, so its offset of 3 turns with the card instead of
    // always pointing down and right on the picture.
    p.drawRoundedRect(QRectF(-w / 2 + 3, -height / 2 + 3, w, height), 4, 4);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(-w / 2, -height / 2, w, height), 4, 4);
    // Clipping cuts the image to the rounded corners. It has to be switched off again before the
    // outline, or the outer half of that stroke would be cut away.
    p.setClipPath(shape);
    p.drawImage(QRectF(-w / 2, -height / 2, w, height), face);
    p.setClipping(false);
    p.setPen(QPen(QColor(120, 120, 130), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.restore();
}

// Paints strictly from back to front: sky, stars, searchlights, towers, sign, table, then the
// things on the table. Moving a block changes what hides what.
QImage startup() {
    const int W = 639, H = 218;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    antialias(p);
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0.0, QColor(4, 8, 40));
    sky.setColorAt(0.6, QColor(40, 16, 80));
    sky.setColorAt(1.0, QColor(110, 30, 90));
    p.fillRect(QRect(0, 0, W, H), sky);
    // This one source feeds both the stars and, further down, the choice of lit windows.
    Noise n(5);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        p.setBrush(QColor(255, 255, 230, int(n.range(80, 230))));
        p.drawEllipse(QPointF(n.range(0, W), n.range(0, 120)), n.range(0.4, 1.2),
                      n.range(0.4, 1.2));
    }
    // Searchlights sweeping the sky.
    for (const auto& [x, a] : {std::pair{120.0, -28.0}, {520.0, 24.0}, {330.0, -6.0}}) {
        p.save();
        // The origin moves to the bottom edge, so the beam is built straight up along negative y
        // and the rotation tilts it: -28 leans left, 24 leans right.
        p.translate(x, H);
        p.rotate(a);
        // The light has faded to nothing at distance H, while the cone reaches 1.2 H, so the flat
        // far end of the cone is not visible.
        QLinearGradient beam(0, 0, 0, -H);
        beam.setColorAt(0, QColor(255, 240, 200, 90));
        beam.setColorAt(1, QColor(255, 240, 200, 0));
        QPainterPath cone;
        cone.moveTo(-6, 0);
        cone.lineTo(-40, -H * 1.2);
        cone.lineTo(40, -H * 1.2);
        cone.lineTo(6, 0);
        cone.closeSubpath();
        p.setBrush(beam);
        p.drawPath(cone);
        p.restore();
    }
    // The strip: casino towers with lit windows.
    struct Tower {
        double x, w, h;
        QColor c;
    };
    // Neighbours overlap by a few pixels, and the later one covers the earlier. The gap from x =
    // 186 to 452 lies behind the sign, and the last tower ends at 590 + 49 = 639, the full width.
    const Tower towers[] = {{0, 60, 90, QColor(20, 14, 44)},    {52, 40, 130, QColor(26, 18, 56)},
                            {88, 70, 100, QColor(18, 12, 40)},  {150, 36, 150, QColor(30, 20, 60)},
                            {452, 44, 140, QColor(30, 20, 60)}, {490, 70, 105, QColor(20, 14, 44)},
                            {555, 40, 128, QColor(26, 18, 56)}, {590, 49, 92, QColor(18, 12, 40)}};
    for (const Tower& t : towers) {
        // Heights are measured up from the bottom edge: a tower of height 150 has its roof at y =
        // 218 - 150 = 68.
        const QRectF r(t.x, H - t.h, t.w, t.h);
        p.setBrush(t.c);
        p.drawRect(r);
        for (double y = r.top() + 6; y < H - 8; y += 8)
            for (double x = r.left() + 4; x < r.right() - 4; x += 7)
                if (n.unit() < 0.55) {
                    // The second draw is made only for a lit window, so changing the 0.55 share
                    // also changes which draws the later windows get.
                    p.setBrush(n.unit() < 0.5 ? QColor(255, 220, 120) : QColor(255, 180, 90));
                    p.drawRect(QRectF(x, y, 3, 4));
                }
    }
    // The sign: a marquee board with bulbs.
    const QRectF board(138, 14, 363, 118);
    QLinearGradient red(board.topLeft(), board.bottomLeft());
    red.setColorAt(0, QColor(170, 14, 30));
    red.setColorAt(1, QColor(90, 6, 16));
    p.setBrush(red);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(board, 16, 16);
    QPainterPath edge;
    edge.addRoundedRect(board, 16, 16);
    stroke_gold(p, edge, 5);
    for (int i = 0; i < 46; ++i) {
        // pointAtPercent needs a value from 0 to 1. The last bulb is at 45 / 46 + 0.003, about
        // 0.981, so fmod only matters if the offset is made larger.
        const QPointF at = edge.pointAtPercent(std::fmod(i / 46.0 + 0.003, 1.0));
        QRadialGradient bulb(at, 5);
        bulb.setColorAt(0, QColor(255, 255, 230));
        bulb.setColorAt(0.5, QColor(255, 210, 90));
        bulb.setColorAt(1, QColor(255, 160, 20, 0));
        p.setBrush(bulb);
        p.drawEllipse(at, 5, 5);
    }
    QFont big = serif_bold(56);
    big.setLetterSpacing(QFont::PercentageSpacing, 104);
    draw_fancy_text(p, QStringLiteral("JACKVALE"), big, QPointF(board.center().x(), 64),
                    gold_gradient(QPointF(0, 40), QPointF(0, 90)), QColor(50, 16, 0), 2.2, 4);
    QFont small = font(QStringLiteral("DejaVu Serif"), 17, QFont::Bold);
    // Here 7 pixels are added after each letter, whereas the 104 of the big font is a percentage
    // of the normal spacing.
    small.setLetterSpacing(QFont::AbsoluteSpacing, 7);
    draw_fancy_text(p, QStringLiteral("CASINO"), small, QPointF(board.center().x(), 112),
                    QColor(255, 244, 210), QColor(60, 10, 10), 1.0, 1.5);
    // The table edge in front, with cards, chips and dice on it.
    QLinearGradient felt(0, 178, 0, H);
    felt.setColorAt(0, QColor(10, 110, 56));
    felt.setColorAt(1, QColor(4, 60, 30));
    p.setBrush(felt);
    QPainterPath table;
    table.moveTo(0, H);
    table.lineTo(0, 192);
    // The curve does not reach its control point: halfway along it is at (192 + 168) / 2 = 180,
    // just below the start of the felt gradient.
    table.quadTo(W / 2.0, 168, W, 192);
    table.lineTo(W, H);
    table.closeSubpath();
    p.drawPath(table);
    // The same curve is repeated as an open path, so the gold runs along the table's edge but not
    // round its sides. Change both curves together.
    QPainterPath rail;
    rail.moveTo(0, 192);
    rail.quadTo(W / 2.0, 168, W, 192);
    stroke_gold(p, rail, 3);
    const int ranks[] = {10, 11, 12, 13, 1};
    // The fan is symmetric about the third card: the first is at (60, 168) turned by -24, the
    // third upright at (112, 160), the fifth at (164, 168) turned by 24. Each card overlaps the
    // one before.
    for (int i = 0; i < 5; ++i)
        card(p, ranks[i], 2, QPointF(60 + i * 26, 160 + std::abs(i - 2) * 4), 96, -24 + i * 12);
    chip_stack(p, QPointF(520, 206), 46, 9, 25);
    chip_stack(p, QPointF(572, 200), 46, 12, 50);
    chip_stack(p, QPointF(470, 210), 46, 6, 10);
    die(p, QPointF(225, 196), 26, -14, 5);
    die(p, QPointF(410, 198), 26, 18, 2);
    p.end();
    // The sky gradient has filled the whole canvas, so dropping the alpha channel loses nothing.
    return img.convertToFormat(QImage::Format_RGB32);
}

QImage tile(const QColor& base) {
    QImage big = canvas(256, 256);
    QPainter p(&big);
    antialias(p);
    QRadialGradient g(QPointF(100, 90), 200);
    g.setColorAt(0, base.lighter(140));
    g.setColorAt(1, base.darker(140));
    p.setPen(QPen(base.darker(220), 6));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    return big;
}

void icon_card(QPainter& p, const QString& rank, int suit, QPointF c, double angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    // The card is laid out around its own centre, with the rank above and the suit below, so one
    // translation and rotation place all of it.
    const QRectF r(-62, -84, 124, 168);
    p.setPen(QPen(QColor(60, 60, 70), 4));
    p.setBrush(QColor(252, 252, 248));
    p.drawRoundedRect(r, 14, 14);
    const QColor ink = suit_is_red(suit) ? QColor(200, 16, 32) : QColor(20, 20, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(text_path(rank, serif_bold(88), QPointF(0, -26)));
    p.drawPath(suit_path(suit, QRectF(-30, 16, 60, 62)));
    p.restore();
}

QImage card_icon(const QColor& base, const std::vector<std::pair<QString, int>>& cards) {
    QImage big = tile(base);
    // A second painter can be opened here because the one inside tile() ended when that function
    // returned; an image takes only one at a time.
    QPainter p(&big);
    antialias(p);
    const int n = int(cards.size());
    for (int i = 0; i < n; ++i) {
        // Spreads t evenly from -0.5 to 0.5, with a lone card at 0 to avoid dividing by zero. Two
        // cards land at x = 98 and 158, turned by -15 and 15; three at 83, 128 and 173, turned by
        // -20, 0 and 20.
        const double t = n == 1 ? 0 : i / double(n - 1) - 0.5;
        icon_card(p, cards[size_t(i)].first, cards[size_t(i)].second,
                  QPointF(128 + t * (n > 2 ? 90 : 60), 134 + std::fabs(t) * 14),
                  t * (n > 2 ? 40 : 30));
    }
    p.end();
    // The icon is painted at eight times its final size, so strokes must be thick enough to
    // survive the reduction.
    return downscale(big, 32, 32);
}

QImage house_icon() {
    QImage big = canvas(256, 256);
    QPainter p(&big);
    paint_chip(p, QRectF(4, 4, 248, 248), chip_look(25), QString());
    antialias(p);
    draw_fancy_text(p, QStringLiteral("J"), serif_bold(120), QPointF(128, 130),
                    gold_gradient(QPointF(0, 70), QPointF(0, 190)), QColor(80, 20, 0), 4, 0);
    p.end();
    return downscale(big, 32, 32);
}

} // namespace

// The order of cards in a list is their stacking order, so the last one lies on top. The format
// has to agree with the extension in the name.
Pictures paint_welcome() {
    return {
        {QStringLiteral("startup.bmp"), startup(), Format::Bmp},
        {QStringLiteral("jackvale.ico"), house_icon(), Format::Ico},
        {QStringLiteral("slots.ico"), slots_icon(), Format::Ico},
        {QStringLiteral("roulette.ico"), roulette_icon(), Format::Ico},
        {QStringLiteral("baccarat.ico"),
         card_icon(QColor(112, 18, 34), {{QStringLiteral("9"), 2}, {QStringLiteral("K"), 3}}),
         Format::Ico},
        {QStringLiteral("blackjack.ico"),
         card_icon(QColor(10, 104, 54), {{QStringLiteral("A"), 3}, {QStringLiteral("K"), 2}}),
         Format::Ico},
        {QStringLiteral("poker.ico"),
         card_icon(QColor(20, 52, 124),
                   {{QStringLiteral("A"), 3}, {QStringLiteral("A"), 2}, {QStringLiteral("A"), 1}}),
         Format::Ico}};
}

} // namespace artgen
