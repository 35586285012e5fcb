// SPDX-License-Identifier: GPL-3.0-or-later
// Mock-ups of the tables as the windows lay them out, for looking at the art in place.
#include "mockups.h"

#include "baccarat/baccarat_window_layout.h"
#include "poker/poker_layout.h"

#include "shell/twips.h"
#include "slots/slots_layout.h"

#include <map>

namespace artgen {

namespace {

// Composes still pictures of four gaming tables by pasting the painted pictures onto a felt or
// cabinet background. A Scene looks pictures up by name, takes places in twips and turns them into
// pixels with jkv::px, and paints in call order, so later pieces cover earlier ones. Its painter
// stays open on the scene's own image from the constructor until finish(), which must be the last
// call. mockups() builds one Scene per table in a block of its own and pairs the result with a
// file name for the caller to save.
class Scene {
  public:
    // A picture is found by its exact file name, extension included; if two share a name, the
    // later one replaces the earlier. Looking up a name that is not there adds a null image to the
    // map.
    Scene(const Pictures& all, const QString& felt) {
        for (const Picture& pic : all)
            pics_[pic.name] = pic.image;
        // The scene paints on its own opaque copy, so the felt stored in pics_ keeps its pixels.
        img_ = pics_[felt].convertToFormat(QImage::Format_RGB32);
        p_.begin(&img_);
        antialias(p_);
    }
    // Ends the painter before handing the image over, so that nothing is still drawing on it.
    // Drawing calls after this would have no active painter.
    QImage finish() {
        p_.end();
        return img_;
    }
    // Columns and rows count from 0, and the cell size is in the strip's own pixels, not in twips
    // like the places given to put().
    QImage cell(const QString& strip, int col, int row, int w, int h) {
        return pics_[strip].copy(col * w, row * h, w, h);
    }
    // A width or height of 0 keeps that side at the image's own pixel size; a positive one is in
    // twips, and the image is stretched to it. The two sides are decided separately, so giving
    // just one changes the proportions.
    void put(const QImage& img, double l, double t, double w = 0, double h = 0) {
        const QRect r(jkv::px(l), jkv::px(t), w > 0 ? jkv::px(w) : img.width(),
                      h > 0 ? jkv::px(h) : img.height());
        p_.drawImage(r, img);
    }
    void put(const QString& name, double l, double t, double w = 0, double h = 0) {
        put(pics_[name], l, t, w, h);
    }
    // The strip holds 13 cards to a row, so the code is row * 13 + column. Code 48 (13 * 3 + 9) is
    // column 9 of row 3, cut from pixel (585, 219).
    void card(int code, double l, double t) {
        put(cell(QStringLiteral("Cards.bmp"), code % 13, code / 13, 65, 73), l, t);
        p_.setPen(Qt::black);
        p_.setBrush(Qt::NoBrush);
        // One less than the 65 by 73 cell on both sides: QPainter draws the right and bottom lines
        // at left + width and top + height, which here are the card's last column and row.
        p_.drawRect(QRect(jkv::px(l), jkv::px(t), 64, 72));
    }
    // Sets no brush and relies on the painter having none: a filled rectangle would hide the
    // picture just drawn.
    void back(double l, double t) {
        put(QStringLiteral("cardback.bmp"), l, t);
        p_.setPen(Qt::black);
        p_.drawRect(QRect(jkv::px(l), jkv::px(t), 64, 72));
    }
    // The width, in twips, is the box that the alignment works in, so centred or right-aligned
    // text needs one. Without it the box is 300 pixels wide, which suits left-aligned text.
    void text(const QString& s, double l, double t, const QFont& f, const QColor& c,
              Qt::Alignment a = Qt::AlignLeft, double width = 0) {
        p_.setFont(f);
        p_.setPen(c);
        const QRectF r(jkv::px(l), jkv::px(t), width > 0 ? jkv::px(width) : 300, 60);
        p_.drawText(r, a | Qt::AlignTop, s);
    }
    // Thirty chips in three columns of ten, piled upwards so that a later chip lies over the one
    // below it. Columns are 350 twips apart but chips are 480 wide, so a column also overlaps the
    // one to its left. The second and third columns stand 150 twips lower: k = 24 gives column 2,
    // i = 3 and top - 300 + 150.
    void stacks(double left, double top, double chip_h) {
        for (int k = 1; k <= 30; ++k) {
            const int col = (k - 1) / 10, i = (k - 1) % 10;
            const double t = col == 0 ? top - 75 * (i + 1) : top - 75 * (i + 1) + 150;
            const QString name = col == 0   ? QStringLiteral("wht_Coin.ico")
                                 : col == 1 ? QStringLiteral("red_Coin.ico")
                                            : QStringLiteral("blu_Coin.ico");
            put(name, left + 350 * col, t, 480, chip_h);
        }
    }
    void bank(double bag_l, double bag_t, double bag_h, double label_t, const QFont& f) {
        put(QStringLiteral("moneybag.png"), bag_l, bag_t, 1095, bag_h);
        // The 720 wide box starts 187.5 in from the bag's left edge, which leaves 187.5 on the
        // right of the 1095 wide bag and so centres the figure on it.
        text(QStringLiteral("10000"), bag_l + 187.5, label_t, f, Qt::black, Qt::AlignHCenter, 720);
    }

  private:
    std::map<QString, QImage> pics_;
    QImage img_;
    // Declared after img_ so that it is destroyed first: a painter must not outlive the image it
    // paints on.
    QPainter p_;
};

// Turns points into pixels at 96 to the inch, rounded to the nearest: 12.75 points are 17 pixels
// and 18 are 24. A pixel size keeps the text the same whatever resolution the platform reports.
QFont times(double pt, bool bold = false) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(int(pt * 96 / 72 + 0.5));
    f.setBold(bold);
    return f;
}

} // namespace

// Expects pictures painted at factor 1, as main() passes them: card cells are cut at 65 by 73
// pixels and unscaled pictures are placed at their own pixel size.
std::vector<std::pair<QString, QImage>> mockups(const Pictures& all) {
    std::vector<std::pair<QString, QImage>> out;
    {
        Scene s(all, QStringLiteral("blackjack_felt.bmp"));
        s.put(QStringLiteral("shoe.bmp"), 5400, 360);
        s.text(QStringLiteral("Deal"), 5400 + 300, 360 + 165, times(18, true), Qt::yellow);
        // The face-down card goes first, so that the open one, 200 twips further right and down,
        // covers part of it.
        s.back(4400, 1150);
        s.card(13 * 1 + 0, 4600, 1350);
        s.card(13 * 3 + 9, 500, 400);
        s.card(13 * 2 + 0, 700, 600);
        s.put(QStringLiteral("red_Coin.ico"), 1245 + 400, 2145 + 500);
        s.put(QStringLiteral("blu_Coin.ico"), 1245 + 600, 2145 + 700);
        s.text(QStringLiteral("Bet = 75"), 1245, 2145, times(12.75), QColor(0, 0, 128),
               Qt::AlignHCenter, 1470);
        s.text(QStringLiteral("Insurance = 37.5"), 4725, 3060, times(12, true), QColor(0, 0, 128));
        s.text(QStringLiteral("21"), 840, 2100, times(12), Qt::white);
        s.text(QStringLiteral("21"), 4620, 4260, times(12), Qt::white);
        s.stacks(60, 4320, 375);
        s.bank(1260, 4080, 705, 4320, times(18, true));
        out.emplace_back(QStringLiteral("mock_blackjack.png"), s.finish());
    }
    {
        using namespace jkv::baccarat;
        // The places of the shoe, cards, bets, chips and money bag come from the window's layout
        // constants, so changes there carry over to this mock-up. The offsets of the bet coin
        // remain local numbers.
        Scene s(all, QStringLiteral("baccarat_felt.bmp"));
        s.put(QStringLiteral("shoe.bmp"), kShoe.left, kShoe.top);
        s.text(QStringLiteral("Deal"), kShoe.left + kShoeLabel.x, kShoe.top + kShoeLabel.y,
               times(18), Qt::yellow);
        const jkv::TwipsPoint player = kFirstCard[kPlayer];
        const jkv::TwipsPoint banker = kFirstCard[kBanker];
        s.card(5, player.x, player.y);
        // A hand's second card lies one kCardStep right and down, drawn later so that the first
        // shows from beneath it.
        s.card(13 + 11, player.x + kCardStep, player.y + kCardStep);
        s.card(26 + 8, banker.x, banker.y);
        s.card(39 + 12, banker.x + kCardStep, banker.y + kCardStep);
        const jkv::TwipsRect p_bet = kBet[area_index(Area::Player)];
        const jkv::TwipsRect b_bet = kBet[area_index(Area::Banker)];
        s.text(QStringLiteral("Bet = 25"), p_bet.left, p_bet.top, times(18), Qt::black,
               Qt::AlignHCenter, p_bet.width);
        s.text(QStringLiteral("Bet = 50"), b_bet.left, b_bet.top, times(18), Qt::black,
               Qt::AlignHCenter, b_bet.width);
        s.put(QStringLiteral("red_Coin.ico"), p_bet.left + 1000, p_bet.top + 400);
        s.stacks(kChipTemplate.left, kChipTemplate.top, 375);
        s.bank(kMoneyBag.left, kMoneyBag.top, kMoneyBag.height, kBankrollFigure.y, times(18, true));
        out.emplace_back(QStringLiteral("mock_baccarat.png"), s.finish());
    }
    {
        Scene s(all, QStringLiteral("poker_felt.bmp"));
        s.put(QStringLiteral("shoe.bmp"), jkv::poker::kShoe.left, jkv::poker::kShoe.top);
        s.text(QStringLiteral("Draw"), jkv::poker::kShoe.left + 300, jkv::poker::kShoe.top + 165,
               times(18), Qt::yellow);
        // Columns 0, 12, 11, 10 and 9 of the card strip, taken from rows 0, 1, 2, 3 and 0.
        const int codes[] = {0, 13 + 12, 26 + 11, 39 + 10, 9};
        for (int i = 0; i < 5; ++i)
            s.card(codes[i], 1600 + 1500 * i, 1750);
        s.text(QStringLiteral("Bet = 50"), 1290, 180, times(12.75), Qt::white, Qt::AlignHCenter,
               1470);
        s.put(QStringLiteral("blu_Coin.ico"), 1290 + 500, 180 + 600);
        s.stacks(75, 4020, 375);
        s.bank(1410, 3690, 765, 3960, times(18, true));
        out.emplace_back(QStringLiteral("mock_poker.png"), s.finish());
    }
    {
        Scene s(all, QStringLiteral("slots_cabinet.bmp"));
        const QImage reels = all.empty() ? QImage() : QImage();
        (void)reels;
        s.put(QStringLiteral("slots_sign.bmp"), 3840, 750, 3450, 660);
        // A reel shows two neighbouring cells of the one-column strip, the second 525 twips below
        // the first. Reels 0, 1 and 2 start at rows 2, 4 and 6, so the three show different cells.
        for (int r = 0; r < 3; ++r) {
            const int pos = 2 * r + 2;
            s.put(s.cell(QStringLiteral("slots_reels.bmp"), 0, pos, 50, 25), 3850 + 780 * r, 1585);
            s.put(s.cell(QStringLiteral("slots_reels.bmp"), 0, pos + 1, 50, 25), 3850 + 780 * r,
                  1585 + 525);
        }
        constexpr jkv::TwipsRect w = jkv::slot_machine::kWagerDisplay;
        s.text(QStringLiteral("25"), w.left, w.top, times(9), Qt::black, Qt::AlignRight, w.width);
        s.stacks(135, 6165, 375);
        s.bank(1335, 5850, 705, 6090, times(18));
        out.emplace_back(QStringLiteral("mock_slots.png"), s.finish());
    }
    return out;
}

} // namespace artgen
