// SPDX-License-Identifier: GPL-3.0-or-later
// Window backgrounds of the card tables: what shows of the client area around each felt.
//
// Every picture is the whole 640 x 460 client area below the menu bar; the felt is drawn over
// it, so only the parts outside the felt are seen: below the baccarat felt (from y 273), above
// the blackjack felt (up to y 135), above and below the draw poker felt (0-63 and 363-460).

#include "families.h"
#include "poker/poker_layout.h"
#include "shell/twips.h"

#include <QRadialGradient>

#include <cmath>

namespace artgen {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 460;

// Where the felts lie in the client area, in pixels.
constexpr int kBaccaratFeltBottom = 392; // the felt from the top, 392 px tall
constexpr int kBlackjackFeltTop = 135;   // 325 px aligned to the bottom
constexpr int kPokerFeltTop = 63;        // 300 px from y 63
constexpr int kPokerFeltBottom = 363;

const QColor kCream(246, 236, 206);

void hline_gold(QPainter& p, double y, double x0, double x1, double width) {
    QPainterPath line;
    line.moveTo(x0, y);
    line.lineTo(x1, y);
    stroke_gold(p, line, width);
}

// A band shaded like a cylinder lying along x: dark edges, a highlight a third of the way down.
void cylinder_band(QPainter& p, const QRectF& r, const QColor& base, double highlight = 1.45) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, base.darker(190));
    g.setColorAt(0.18, base);
    g.setColorAt(0.36, base.lighter(int(100 * highlight)));
    g.setColorAt(0.55, base);
    g.setColorAt(0.85, base.darker(150));
    g.setColorAt(1.0, base.darker(260));
    p.fillRect(r, g);
}

void stitches(QPainter& p, double y, double x0, double x1, const QColor& thread) {
    p.save();
    p.setPen(QPen(thread, 1.0, Qt::CustomDashLine, Qt::FlatCap));
    QPen pen = p.pen();
    pen.setDashPattern({3.0, 3.0});
    p.setPen(pen);
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    p.restore();
}

// A soft shadow falling from an edge onto what lies under it.
void drop_shadow(QPainter& p, const QRectF& r, bool downwards, int strength) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const QColor dark(0, 0, 0, strength), none(0, 0, 0, 0);
    g.setColorAt(0.0, downwards ? dark : none);
    g.setColorAt(1.0, downwards ? none : dark);
    p.fillRect(r, g);
}

// Casino carpet in the baccarat felt's wine and gold: a lattice of gold diamonds with a rosette
// in every cell.
QImage carpet_tile(const QColor& ground) {
    const int s = 56;
    QImage tile = canvas(s, s, ground);
    QPainter p(&tile);
    antialias(p);
    const QColor deep = ground.darker(170);
    const QColor gold(196, 146, 56);
    // The lattice: diamonds through the tile's corners and edge midpoints.
    p.setPen(QPen(QColor(gold.red(), gold.green(), gold.blue(), 150), 1.4));
    p.setBrush(Qt::NoBrush);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPointF c(s / 2.0 + dx * s, s / 2.0 + dy * s);
            QPainterPath d;
            d.moveTo(c + QPointF(0, -s / 2.0));
            d.lineTo(c + QPointF(s / 2.0, 0));
            d.lineTo(c + QPointF(0, s / 2.0));
            d.lineTo(c + QPointF(-s / 2.0, 0));
            d.closeSubpath();
            p.drawPath(d);
        }
    // A dark rosette with a gold heart in the middle of the cell.
    const QPointF c(s / 2.0, s / 2.0);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(c);
        p.rotate(45 + i * 90);
        p.setBrush(deep);
        p.drawEllipse(QRectF(3, -4.5, 13, 9));
        p.setBrush(QColor(150, 40, 52));
        p.drawEllipse(QRectF(6, -2, 7, 4));
        p.restore();
    }
    p.setBrush(gold);
    p.drawEllipse(c, 3.2, 3.2);
    // Small gold dots where the lattice lines cross.
    for (const QPointF& at :
         {QPointF(0, 0), QPointF(s, 0), QPointF(0, s), QPointF(s, s), QPointF(s / 2.0, 0),
          QPointF(0, s / 2.0), QPointF(s, s / 2.0), QPointF(s / 2.0, s)}) {
        p.setBrush(deep);
        p.drawEllipse(at, 4.0, 4.0);
        p.setBrush(gold);
        p.drawEllipse(at, 1.8, 1.8);
    }
    p.end();
    return tile;
}

void carpet(QPainter& p, const QRectF& r, const QColor& ground, std::uint32_t seed) {
    p.save();
    p.setClipRect(r);
    p.fillRect(r, QBrush(carpet_tile(ground)));
    // Pile: a fine irregular grain over the pattern.
    QImage grain = texture(r.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    Noise noise(seed);
    for (int y = 0; y < grain.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(grain.scanLine(y));
        for (int x = 0; x < grain.width(); ++x) {
            const int a = int(noise.range(0, 34));
            line[x] = qPremultiply(qRgba(0, 0, 0, a));
        }
    }
    p.drawImage(r.topLeft(), grain);
    // Light falls from the table; the floor darkens away from it.
    QLinearGradient fall(r.topLeft(), r.bottomLeft());
    fall.setColorAt(0.0, QColor(0, 0, 0, 40));
    fall.setColorAt(1.0, QColor(0, 0, 0, 150));
    p.fillRect(r, fall);
    p.restore();
}

// Blurred lights of the casino floor, out of focus behind a table.
void bokeh(QPainter& p, const QRectF& r, int count, std::uint32_t seed) {
    Noise noise(seed);
    const QColor tints[] = {QColor(255, 196, 90), QColor(255, 150, 60), QColor(255, 230, 160),
                            QColor(220, 60, 50), QColor(120, 200, 160)};
    p.save();
    p.setClipRect(r);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(noise.range(r.left(), r.right()), noise.range(r.top(), r.bottom()));
        const double radius = noise.range(5, 19);
        QColor c = tints[noise.next() % 5];
        const int alpha = int(noise.range(22, 70));
        QRadialGradient g(at, radius);
        c.setAlpha(alpha);
        g.setColorAt(0.0, c);
        g.setColorAt(0.75, QColor(c.red(), c.green(), c.blue(), alpha * 3 / 4));
        g.setColorAt(1.0, QColor(c.red(), c.green(), c.blue(), 0));
        p.setBrush(g);
        p.drawEllipse(at, radius, radius);
    }
    p.restore();
}

// --- baccarat ----------------------------------------------------------------------------------

QImage baccarat_back() {
    const QColor wine(112, 18, 34);
    QImage img = canvas(kWidth, kHeight, wine.darker(160));
    QPainter p(&img);
    antialias(p);
    const double top = kBaccaratFeltBottom;

    // Under the felt: its own colour, in case the felt is seen through anywhere.
    p.fillRect(QRectF(0, 0, kWidth, top), wine);

    // The carpet under the table, in the felt's wine with gold.
    const double edge = 9, rest_h = 26, apron_h = 14;
    const double floor_top = top + edge + rest_h + apron_h;
    carpet(p, QRectF(0, floor_top, kWidth, kHeight - floor_top), QColor(78, 12, 26), 404);

    // The table's edge towards the player: a gold trim where the cloth ends, a wood edge, the
    // padded leather arm rest, then the wooden apron with the table's brass plate.
    QPainterPath wood_edge;
    wood_edge.addRect(0, top, kWidth, edge);
    paint_wood(p, wood_edge, QRectF(0, top, kWidth, edge), QColor(176, 104, 48), QColor(92, 44, 16),
               41);
    drop_shadow(p, QRectF(0, top + edge - 3, kWidth, 3), false, 90);
    const QRectF rest(0, top + edge, kWidth, rest_h);
    cylinder_band(p, rest, QColor(62, 12, 18), 1.9);
    stitches(p, rest.top() + 3.5, 0, kWidth, QColor(200, 150, 80, 150));
    stitches(p, rest.bottom() - 3.5, 0, kWidth, QColor(200, 150, 80, 110));
    // Tufting buttons along the rest.
    for (double x = 20; x < kWidth; x += 40) {
        QRadialGradient b(QPointF(x - 1, rest.center().y() - 2), 4);
        b.setColorAt(0.0, QColor(140, 50, 56));
        b.setColorAt(1.0, QColor(20, 2, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(b);
        p.drawEllipse(QPointF(x, rest.center().y()), 2.6, 2.6);
    }
    const QRectF apron(0, rest.bottom(), kWidth, apron_h);
    QPainterPath apron_path;
    apron_path.addRect(apron);
    paint_wood(p, apron_path, apron, QColor(120, 60, 26), QColor(44, 16, 4), 42);
    drop_shadow(p, apron, false, 120);
    hline_gold(p, apron.top() + 0.6, 0, kWidth, 1.2);
    hline_gold(p, top + 1.2, 0, kWidth, 2.4);
    drop_shadow(p, QRectF(0, apron.bottom(), kWidth, 26), true, 170);

    const QRectF plate(kWidth / 2.0 - 66, apron.top() + 2, 132, apron_h - 4);
    p.setPen(QPen(QColor(70, 44, 8), 0.8));
    p.setBrush(gold_gradient(plate.topLeft(), plate.bottomLeft()));
    p.drawRoundedRect(plate, 2, 2);
    draw_fancy_text(p, QStringLiteral("JACKVALE  \u2022  BACCARAT"),
                    font(QStringLiteral("DejaVu Serif"), 8, QFont::Bold), plate.center(),
                    QColor(60, 30, 4), Qt::transparent, 0, 0);
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

// --- blackjack ---------------------------------------------------------------------------------

// The dealer's chip tray: rolls of chips lying in grooves, seen from above.
void chip_tray(QPainter& p, const QRectF& tray) {
    p.save();
    antialias(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(tray.translated(0, 3).adjusted(-2, 0, 2, 2), 5, 5);
    QLinearGradient body(tray.topLeft(), tray.bottomLeft());
    body.setColorAt(0, QColor(70, 70, 76));
    body.setColorAt(1, QColor(22, 22, 26));
    p.setPen(QPen(QColor(10, 10, 12), 1));
    p.setBrush(body);
    p.drawRoundedRect(tray, 5, 5);
    p.setPen(QPen(QColor(200, 200, 210, 140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tray.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);

    const int values[] = {10, 10, 25, 25, 50, 50, 25, 10, 50, 25};
    const int grooves = 10;
    const double gap = 2.0;
    const double inner_left = tray.left() + 5, inner_right = tray.right() - 5;
    const double w = (inner_right - inner_left - gap * (grooves - 1)) / grooves;
    for (int i = 0; i < grooves; ++i) {
        const QRectF groove(inner_left + i * (w + gap), tray.top() + 5, w, tray.height() - 9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(8, 8, 10));
        p.drawRoundedRect(groove, 2, 2);
        // The roll fills most of its groove; its length differs from groove to groove.
        const double length = groove.height() * (0.62 + 0.38 * ((i * 7) % 5) / 4.0);
        const QRectF roll(groove.left() + 0.8, groove.bottom() - length, groove.width() - 1.6,
                          length);
        const ChipLook look = chip_look(values[i]);
        QLinearGradient across(roll.topLeft(), roll.topRight());
        across.setColorAt(0.0, look.body.darker(220));
        across.setColorAt(0.35, look.body.lighter(125));
        across.setColorAt(0.6, look.body);
        across.setColorAt(1.0, look.body.darker(240));
        p.setBrush(across);
        p.drawRoundedRect(roll, 3, 3);
        // Every chip's edge, with the edge spots of its colour.
        for (double y = roll.top() + 2; y < roll.bottom() - 1; y += 2.2) {
            p.setPen(QPen(QColor(0, 0, 0, 70), 0.6));
            p.drawLine(QPointF(roll.left() + 1, y), QPointF(roll.right() - 1, y));
        }
        p.setPen(QPen(look.spot, 1.2));
        for (double y = roll.top() + 3; y < roll.bottom() - 2; y += 6.6)
            p.drawLine(QPointF(roll.center().x() - 1.5, y), QPointF(roll.center().x() + 1.5, y));
    }
    p.restore();
}

QImage blackjack_back() {
    QImage img = canvas(kWidth, kHeight, QColor(14, 14, 16));
    QPainter p(&img);
    antialias(p);
    const double felt_top = kBlackjackFeltTop;
    const double rail_top = felt_top - 24;

    // The room behind the dealer: dark walls, warm lights far away.
    QLinearGradient room(0, 0, 0, rail_top);
    room.setColorAt(0.0, QColor(10, 10, 14));
    room.setColorAt(1.0, QColor(36, 26, 20));
    p.fillRect(QRectF(0, 0, kWidth, rail_top), room);
    bokeh(p, QRectF(0, 0, kWidth, rail_top), 46, 505);
    for (const double x : {140.0, 420.0, 600.0}) {
        QRadialGradient lamp(QPointF(x, -10), 120);
        lamp.setColorAt(0.0, QColor(255, 210, 150, 60));
        lamp.setColorAt(1.0, QColor(255, 210, 150, 0));
        p.fillRect(QRectF(0, 0, kWidth, rail_top), lamp);
    }
    // The felt of the table top reaches a little beyond the rail towards the dealer.
    p.fillRect(QRectF(0, felt_top, kWidth, kHeight - felt_top), QColor(10, 104, 54));

    // The dealer's edge of the table: a wooden rail with a gold trim where the felt begins.
    QPainterPath rail;
    rail.addRect(0, rail_top, kWidth, felt_top - rail_top);
    paint_wood(p, rail, QRectF(0, rail_top, kWidth, felt_top - rail_top), QColor(150, 84, 38),
               QColor(62, 26, 10), 51);
    QLinearGradient round(0, rail_top, 0, felt_top);
    round.setColorAt(0.0, QColor(255, 230, 200, 70));
    round.setColorAt(0.3, QColor(255, 230, 200, 0));
    round.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillRect(QRectF(0, rail_top, kWidth, felt_top - rail_top), round);
    drop_shadow(p, QRectF(0, rail_top - 6, kWidth, 6), false, 120);
    hline_gold(p, felt_top - 1.5, 0, kWidth, 2.4);

    // The chip tray sits in the rail behind the felt's own rack; the table paints the discard
    // holder right of it, with the card back the player chose.
    chip_tray(p, QRectF(178, rail_top - 16, 172, felt_top - rail_top + 14));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

// --- draw poker --------------------------------------------------------------------------------

// A round speaker grille of the cabinet.
void grille(QPainter& p, const QRectF& r) {
    p.save();
    antialias(p);
    p.setPen(QPen(QColor(30, 0, 0), 1));
    p.setBrush(chrome_gradient(r.topLeft(), r.bottomLeft()));
    p.drawRoundedRect(r, 8, 8);
    const QRectF in = r.adjusted(3, 3, -3, -3);
    p.setBrush(QColor(24, 4, 4));
    p.drawRoundedRect(in, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 30, 30));
    for (double y = in.top() + 4; y < in.bottom() - 2; y += 4.5)
        for (double x = in.left() + 4 + (int((y - in.top()) / 4.5) % 2) * 2.25; x < in.right() - 2;
             x += 4.5)
            p.drawEllipse(QPointF(x, y), 1.2, 1.2);
    p.restore();
}

void bulbs(QPainter& p, const QRectF& r, double step) {
    p.save();
    antialias(p);
    p.setPen(Qt::NoPen);
    std::vector<QPointF> at;
    for (double x = r.left(); x <= r.right() + 0.1; x += step) {
        at.emplace_back(x, r.top());
        at.emplace_back(x, r.bottom());
    }
    for (double y = r.top() + step; y < r.bottom() - 0.1; y += step) {
        at.emplace_back(r.left(), y);
        at.emplace_back(r.right(), y);
    }
    for (const QPointF& c : at) {
        QRadialGradient g(c, 4.2);
        g.setColorAt(0.0, QColor(255, 252, 220));
        g.setColorAt(0.5, QColor(255, 206, 80));
        g.setColorAt(1.0, QColor(255, 150, 0, 0));
        p.setBrush(g);
        p.drawEllipse(c, 4.2, 4.2);
    }
    p.restore();
}

QImage poker_back() {
    const QColor cabinet(192, 0, 0);
    QImage img = canvas(kWidth, kHeight, cabinet);
    QPainter p(&img);
    antialias(p);

    // Lacquered red panels: darker towards the sides, as a rounded cabinet catches the light.
    QLinearGradient lacquer(0, 0, kWidth, 0);
    lacquer.setColorAt(0.0, cabinet.darker(190));
    lacquer.setColorAt(0.12, cabinet.darker(115));
    lacquer.setColorAt(0.5, cabinet);
    lacquer.setColorAt(0.88, cabinet.darker(115));
    lacquer.setColorAt(1.0, cabinet.darker(190));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), lacquer);
    QLinearGradient sheen(0, 0, 0, kHeight);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 40));
    sheen.setColorAt(0.12, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.8, QColor(0, 0, 0, 0));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sheen);

    // The screen's bezel above the felt: black glass edge under a chrome line.
    const double t = kPokerFeltTop, b = kPokerFeltBottom;
    p.fillRect(QRectF(0, t - 8, kWidth, 8), QColor(16, 2, 2));
    p.setPen(Qt::NoPen);
    p.setBrush(chrome_gradient(QPointF(0, t - 10.5), QPointF(0, t - 7.5)));
    p.drawRect(QRectF(0, t - 10.5, kWidth, 3));

    // The top box: a speaker grille, and the lit marquee right of the control panel.
    grille(p, QRectF(10, 6, 92, 42));
    const QRectF marquee(244, 5, 386, 42);
    p.setPen(QPen(QColor(40, 0, 0), 1));
    p.setBrush(chrome_gradient(marquee.topLeft(), marquee.bottomLeft()));
    p.drawRoundedRect(marquee.adjusted(-3, -3, 3, 3), 7, 7);
    QLinearGradient glass(marquee.topLeft(), marquee.bottomLeft());
    glass.setColorAt(0.0, QColor(70, 0, 6));
    glass.setColorAt(1.0, QColor(24, 0, 2));
    p.setBrush(glass);
    p.drawRoundedRect(marquee, 5, 5);
    bulbs(p, marquee.adjusted(6, 5, -6, -5), 10.6);
    draw_fancy_text(
        p, QStringLiteral("DRAW POKER"), serif_bold(25), marquee.center(),
        gold_gradient(QPointF(0, marquee.top() + 10), QPointF(0, marquee.bottom() - 10)),
        QColor(50, 10, 0), 1.4, 2.0);

    // Below the felt: the advice screen, dark glass set in a gold rim that hangs from a chrome
    // line under the felt, where the advice panel lies.
    const auto& at = jkv::poker::kAdviceScreen;
    constexpr double per_px = jkv::kTwipsPerPixel;
    const QRectF well(at.left / per_px, at.top / per_px, at.width / per_px, at.height / per_px);
    p.setClipRect(QRectF(0, b, kWidth, kHeight - b)); // the rim's top goes under the felt
    p.setPen(QPen(QColor(40, 0, 0), 1));
    p.setBrush(gold_gradient(well.topLeft(), well.bottomLeft()));
    p.drawRoundedRect(well.adjusted(-3, -3, 3, 3), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(chrome_gradient(QPointF(0, b), QPointF(0, b + 2)));
    p.drawRect(QRectF(0, b, kWidth, 2));
    p.fillRect(well, QColor(24, 20, 16)); // the advice panel's own ground
    drop_shadow(p, QRectF(well.left(), well.top(), well.width(), 6), true, 150);
    // The nameplate's suits in gold, two each side of the screen on the cabinet.
    for (int s = 0; s < 4; ++s) {
        const double x = s < 2 ? well.left() / 2 : (well.right() + kWidth) / 2;
        const double y = well.center().y() + (s % 2 ? 13 : -13);
        const QRectF box(x - 8, y - 9, 16, 18);
        p.setPen(QPen(QColor(50, 10, 0), 1.0));
        p.setBrush(gold_gradient(box.topLeft(), box.bottomLeft()));
        p.drawPath(suit_path(s, box));
    }
    p.setPen(QColor(236, 196, 96, 46));
    p.setFont(serif_bold(13));
    p.drawText(well, Qt::AlignCenter, QStringLiteral("JACKVALE"));
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

Pictures paint_backs() {
    return {{QStringLiteral("baccarat_back.bmp"), baccarat_back(), Format::Bmp},
            {QStringLiteral("blackjack_back.bmp"), blackjack_back(), Format::Bmp},
            {QStringLiteral("poker_back.bmp"), poker_back(), Format::Bmp}};
}

} // namespace artgen
