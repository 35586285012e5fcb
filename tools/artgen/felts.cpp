// SPDX-License-Identifier: GPL-3.0-or-later
#include "families.h"
#include "inscriptions.h"

#include "baccarat/baccarat_window_layout.h"
#include "poker/poker_layout.h"
#include "shell/twips.h"

#include <QRadialGradient>

#include <cmath>

namespace artgen {

namespace {

const QColor kPrintGold(236, 196, 96);
const QColor kPrintCream(246, 236, 206);

// Takes twips and returns pixels, so a value must pass through here exactly once. Adjustments made
// to the result, such as the 3 added round a wager area, are in pixels.
QRectF tw(double left, double top, double width, double height) {
    return QRectF(jkv::px_rect(left, top, width, height));
}

// An arc with angles measured clockwise from the x axis, as on the screen (y down).
QPainterPath screen_arc(QPointF c, double r, double from_deg, double to_deg) {
    // The curve is 120 short chords. A 29 degree sweep at radius 530 gives chords of about 2.2
    // pixels, too short to show as corners. With y pointing down, 90 degrees is the lowest point
    // of the circle, and a sweep from 75 to 104 runs from right to left.
    QPainterPath path;
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        const double a = (from_deg + (to_deg - from_deg) * i / steps) * M_PI / 180.0;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    return path;
}

QImage felt(int w, int h, const QColor& base, std::uint32_t seed) {
    QImage img = canvas(w, h, base);
    QPainter p(&img);
    paint_felt(p, QRect(0, 0, w, h), base, seed);
    return img;
}

// Lettering printed on the cloth: a flat ink with a faint dark edge.
void print_text(QPainter& p, const QString& text, const QFont& f, QPointF centre,
                const QColor& ink) {
    draw_fancy_text(p, text, f, centre, ink, QColor(0, 0, 0, 70), 0.6, 0.0);
}

// The dark stroke goes down first and is 1.6 wider, so the gold one on top leaves 0.8 of shadow on
// each side. In the other order the shadow would dull the gold. A width of 2.2 therefore covers
// 3.8 pixels in all.
void print_outline(QPainter& p, const QPainterPath& path, double width) {
    p.save();
    antialias(p);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 60), width + 1.6));
    p.drawPath(path);
    p.setPen(QPen(kPrintGold, width));
    p.drawPath(path);
    p.restore();
}

// Returned as a path, like oval, so that the same kind of shape can go to both tint and
// print_outline.
QPainterPath rounded(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath oval(const QRectF& r) {
    QPainterPath path;
    path.addEllipse(r);
    return path;
}

// A soft tint inside a wager area, so that the amount written there stays readable.
void tint(QPainter& p, const QPainterPath& area, const QColor& colour) {
    p.save();
    antialias(p);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(area);
    p.restore();
}

// The dashed frame lies 3 pixels outside the card's rectangle, so a card of that size laid there
// leaves it visible.
void card_place(QPainter& p, const QRectF& card) {
    p.save();
    antialias(p);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.2, Qt::DashLine));
    p.drawRoundedRect(card.adjusted(-3, -3, 3, 3), 5, 5);
    p.restore();
}

QRectF tw(const jkv::TwipsRect& r) {
    return tw(r.left, r.top, r.width, r.height);
}

QImage baccarat() {
    using namespace jkv::baccarat;
    const QColor wine(112, 18, 34);
    const QRectF whole = tw(kFelt);
    QImage img = felt(int(whole.width()), int(whole.height()), wine, 101);
    QPainter p(&img);
    antialias(p);

    // The three wager areas follow the shapes that light up while a chip is dragged.
    const QRectF player = tw(kBetCircle[area_index(Area::Player)]);
    const QRectF banker = tw(kBetCircle[area_index(Area::Banker)]);
    const QRectF tie = tw(kBetCircle[area_index(Area::Tie)]);
    const double arc = 14;
    // Lighter panels inside the areas keep the black amount written on them readable.
    const QColor panel(255, 232, 210, 125);
    tint(p, rounded(player, arc), panel);
    tint(p, rounded(banker, arc), panel);
    tint(p, oval(tie), panel);
    print_outline(p, rounded(player.adjusted(-3, -3, 3, 3), arc + 3), 2.2);
    print_outline(p, rounded(banker.adjusted(-3, -3, 3, 3), arc + 3), 2.2);
    print_outline(p, oval(tie.adjusted(-3, -3, 3, 3)), 2.2);

    // Where each hand's cards land, captioned above.
    const QSizeF card(67, 75);
    for (Hand hand : {kPlayer, kBanker}) {
        const QPointF first = tw(kFirstCard[hand].x, kFirstCard[hand].y, 0, 0).topLeft();
        card_place(p, QRectF(first, card));
    }

    const QFont name = serif_bold(21);
    const QFont pays = font(QStringLiteral("Liberation Sans"), 10, QFont::Bold);
    const QFont hand_name = font(QStringLiteral("Liberation Sans"), 11, QFont::Bold);
    const QColor ink(74, 4, 16);
    // A wager area's words keep clear of its rounded edge; a hand's name stays over its cards.
    const double area_room = tw(kBetCircle[0]).width() * 0.8;
    for (const PrintedCaption& c : kPrintedCaptions) {
        const QRectF box = tw(c.box);
        const bool big = c.box.height > 200;
        const QFont face = c.in_wager_area ? (big ? name : pays) : hand_name;
        print_text(p, printed(c.text),
                   fitted_print(face, c.text, c.in_wager_area ? area_room : box.width()),
                   box.center(), c.in_wager_area ? ink : kPrintGold);
    }

    // The title on the dealer's side, under the shoe.
    const double x = tw(kShoe).center().x();
    print_text(p, QStringLiteral("BACCARAT"), serif_bold(25), QPointF(x, 112), kPrintGold);
    QPainterPath rule;
    rule.moveTo(x - 78, 130);
    rule.lineTo(x + 78, 130);
    print_outline(p, rule, 1.2);
    p.setPen(QPen(kPrintGold, 0.8));
    for (int s = 0; s < 4; ++s) {
        p.setBrush(suit_is_red(s) ? QColor(232, 60, 60) : QColor(20, 20, 20));
        p.drawPath(suit_path(s, QRectF(x - 42 + s * 22, 137, 16, 17)));
    }
    print_text(p, QStringLiteral("JACKVALE CASINO"),
               font(QStringLiteral("DejaVu Serif"), 12, QFont::Bold), QPointF(x, 172), kPrintCream);
    const QFont rules = font(QStringLiteral("DejaVu Serif"), 10, QFont::Normal, true);
    const char* const draws = "Player draws on 0 - 5,";
    const char* const stands = "stands on 6 - 7";
    // Both lines in one face, as wide as the rule above them at most.
    const QFont rule_face = fitted(fitted_print(rules, draws, 156), printed(stands), 156);
    print_text(p, printed(draws), rule_face, QPointF(x, 192), kPrintCream);
    print_text(p, printed(stands), rule_face, QPointF(x, 206), kPrintCream);
    paint_shoe_mat(p, tw(kShoe));
    p.end();
    return img;
}

QImage blackjack() {
    const QColor green(10, 104, 54);
    QImage img = felt(640, 325, green, 202);
    QPainter p(&img);
    antialias(p);
    const QPointF centre(320, -330);

    // The rule lines, printed in arcs that follow the table's round edge.
    // The insurance line runs between the betting spots; its amount is written on its right.
    print_outline(p, screen_arc(centre, 530, 75.0, 104.0), 1.4);
    print_outline(p, screen_arc(centre, 557, 75.5, 103.6), 1.4);
    // Each line keeps the length of its English words, which the rule lines and the insurance
    // amount are drawn to.
    const char* const pays = "ANY WINNING 21 PAYS 3 TO 2";
    const char* const insurance = "INSURANCE PAYS 1 TO 1";
    const char* const dealer = "DEALER STANDS ON ALL 17s";
    text_on_arc(p, printed(pays), fitted_print(serif_bold(15), pays, 0), centre, 497, 90, true,
                kPrintGold);
    text_on_arc(
        p, printed(insurance),
        fitted_print(font(QStringLiteral("Liberation Sans"), 10, QFont::Bold), insurance, 0),
        centre, 540, 97.4, true, kPrintCream);
    text_on_arc(p, printed(dealer),
                fitted_print(font(QStringLiteral("DejaVu Serif"), 12, QFont::Bold), dealer, 0),
                centre, 572, 90, true, kPrintCream);

    // Hand one's betting circle and the box where a split hand's wager goes.
    const QRectF circle = tw(1245, 2145, 1455, 1455);
    tint(p, oval(circle), QColor(255, 245, 210, 30));
    print_outline(p, oval(circle.adjusted(-3, -3, 3, 3)), 2.4);
    print_outline(p, oval(circle.adjusted(-7, -7, 7, 7)), 1.0);
    const QRectF split = tw(7275, 2145, 1260, 975);
    tint(p, rounded(split, 10), QColor(255, 245, 210, 22));
    print_outline(p, rounded(split.adjusted(-3, -3, 3, 3), 12), 1.6);
    print_text(p, printed("SPLIT"),
               fitted_print(font(QStringLiteral("Liberation Sans"), 10, QFont::Bold), "SPLIT",
                            split.width()),
               QPointF(split.center().x(), split.bottom() + 12), kPrintCream);

    // The dealer's chip rack along the far edge.
    const QRectF rack(190, 2, 150, 18);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(40, 40, 44));
    p.drawRoundedRect(rack, 3, 3);
    const int values[] = {10, 25, 50, 10, 25, 50, 25, 10};
    for (int i = 0; i < 8; ++i) {
        const QRectF slot(rack.left() + 3 + i * 18, rack.top() + 2, 16, 14);
        const ChipLook look = chip_look(values[i]);
        QLinearGradient g(slot.topLeft(), slot.bottomLeft());
        g.setColorAt(0, look.body.lighter(130));
        g.setColorAt(1, look.body.darker(140));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(slot, 2, 2);
        p.setPen(QPen(look.spot, 1));
        for (double y = slot.top() + 2.5; y < slot.bottom(); y += 3)
            p.drawLine(QPointF(slot.left() + 2, y), QPointF(slot.left() + 5, y));
    }
    print_text(p, QStringLiteral("BLACKJACK"), serif_bold(22), QPointF(545, 282), kPrintGold);
    print_text(p, QStringLiteral("JACKVALE CASINO"),
               font(QStringLiteral("DejaVu Serif"), 10, QFont::Bold), QPointF(545, 304),
               kPrintCream);
    paint_shoe_mat(p, tw(5400, 360, 1245, 885));
    p.end();
    return img;
}

QImage poker() {
    const QColor blue(20, 52, 124);
    QImage img = felt(640, 300, blue, 303);
    QPainter p(&img);
    antialias(p);
    const QRectF circle = tw(1230, 205, 1455, 1455);
    tint(p, oval(circle), QColor(255, 245, 210, 30));
    print_outline(p, oval(circle.adjusted(-3, -3, 3, 3)), 2.4);
    print_outline(p, oval(circle.adjusted(-7, -7, 7, 7)), 1.0);
    for (int i = 0; i < 5; ++i)
        card_place(p, tw(1600 + 1500 * i, 1750, 980, 1095));

    // The machine's pay table, printed at the top right.
    struct Row {
        const char* hand;
        const char* pays;
    };
    const Row rows[] = {
        {"ROYAL FLUSH", "4000"},   {"STRAIGHT FLUSH", "250"}, {"FOUR OF A KIND", "125"},
        {"FULL HOUSE", "40"},      {"FLUSH", "25"},           {"STRAIGHT", "20"},
        {"THREE OF A KIND", "15"}, {"TWO PAIR", "10"},        {"JACKS OR BETTER", "5"}};
    const QRectF board(418, 8, 206, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(board, 6, 6);
    print_outline(p, rounded(board, 6), 1.2);
    // One face for the whole table, small enough that every hand keeps clear of its pay.
    QFont f = font(QStringLiteral("Liberation Sans"), 9, QFont::Bold);
    const auto row_fits = [&rows, &board](const QFont& face) {
        const QFontMetricsF fm(face);
        for (const Row& row : rows) {
            const double pays_left =
                board.right() - 8 - fm.horizontalAdvance(printed("%1 FOR 1").arg(row.pays));
            if (board.left() + 8 + fm.horizontalAdvance(printed(row.hand)) > pays_left - 6)
                return false;
        }
        return true;
    };
    while (f.pixelSize() > 5 && !row_fits(f))
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    for (int i = 0; i < 9; ++i) {
        const double y = board.top() + 4 + i * 10.2;
        p.setPen(kPrintCream);
        p.drawText(QRectF(board.left() + 8, y, 130, 11), Qt::AlignLeft | Qt::AlignVCenter,
                   printed(rows[i].hand));
        p.setPen(kPrintGold);
        p.drawText(QRectF(board.left() + 120, y, 78, 11), Qt::AlignRight | Qt::AlignVCenter,
                   printed("%1 FOR 1").arg(QString::fromLatin1(rows[i].pays)));
    }
    print_text(p, printed("JACKS OR BETTER"), fitted_print(serif_bold(27), "JACKS OR BETTER", 360),
               QPointF(410, 256), kPrintGold);
    print_text(p, QStringLiteral("DRAW POKER  \u2022  JACKVALE CASINO"),
               font(QStringLiteral("DejaVu Serif"), 11, QFont::Bold), QPointF(410, 283),
               kPrintCream);
    constexpr jkv::TwipsRect shoe = jkv::poker::kShoe;
    paint_shoe_mat(p, tw(shoe.left, shoe.top, shoe.width, shoe.height));
    p.end();
    return img;
}

} // namespace

// Takes the shoe's rectangle in pixels and paints beyond it: the mat reaches 6 pixels further at
// the sides and 5 at top and bottom, and its shadow a little more to the lower right. Painter
// state is restored for the caller.
void paint_shoe_mat(QPainter& p, const QRectF& shoe) {
    p.save();
    antialias(p);
    const QRectF mat = shoe.adjusted(-6, -5, 6, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(mat.translated(1.5, 2), 7, 7);
    p.setBrush(kShoeMat);
    p.setPen(QPen(QColor(196, 150, 60), 1.2));
    p.drawRoundedRect(mat, 7, 7);
    p.setPen(QPen(QColor(196, 150, 60, 140), 0.8, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(mat.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);
    // The shoe picture itself covers this rectangle exactly, in the mat's own colour.
    p.setPen(Qt::NoPen);
    // Filled without a pen, since a border would spill past the rectangle and show around the
    // picture. The dashed seam lies at least 2.5 pixels outside, so this fill leaves it whole.
    p.setBrush(kShoeMat);
    p.drawRect(shoe);
    p.restore();
}

Pictures paint_felts() {
    // The file extension and the Format value are given separately, so change them together.
    return {{QStringLiteral("baccarat_felt.bmp"), baccarat(), Format::Bmp},
            {QStringLiteral("blackjack_felt.bmp"), blackjack(), Format::Bmp},
            {QStringLiteral("poker_felt.bmp"), poker(), Format::Bmp}};
}

} // namespace artgen
