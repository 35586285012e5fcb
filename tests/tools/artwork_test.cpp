// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and cues of the build's data directory, checked as the windows will use them.
#include "artgen/cues.h"
#include "roulette/layout.h"
#include "shell/twips.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

namespace {

// Checks the finished picture and sound files, either as raw bytes where the stored format matters
// or decoded and sampled at chosen pixels. A file that cannot be read arrives as an empty array or
// a null picture, which the size and format checks turn into a failure. Where a test needs
// positions or names, it takes them from the program's own code: build_layout and px_rect for the
// roulette boxes, cue_names and spoken_cue_names for the sounds. The PCM cues go through
// parse_wave, a separate reader, so they are not judged by the generator's own one; the voiced
// German and French ones use artgen::read_wav.
QString data_path(const QString& name) {
    return QStringLiteral(JKV_BUILD_DATA_DIR) + QLatin1Char('/') + name;
}

// A second root beside the data directory; the card back designs and the strip of shoes are read
// from here.
QString art_path(const QString& name) {
    return QStringLiteral(JKV_TEST_ART_DIR) + QLatin1Char('/') + name;
}

// A file that cannot be opened looks the same as an empty one, so callers check the contents.
QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Does not check its range: at + n must lie within b, which ico_size and parse_wave make sure of
// first.
quint32 le(const QByteArray& b, qsizetype at, int n) {
    quint32 v = 0;
    for (int i = 0; i < n; ++i)
        v |= quint32(uchar(b[at + i])) << (8 * i);
    return v;
}

// Width and height of an icon file as its directory states them (0 means 256).
QSize ico_size(const QByteArray& b) {
    // 22 bytes are the 6-byte header and the first 16-byte entry; type 1 marks an icon. Anything
    // else gives the default QSize, (-1, -1), which matches no expected size.
    if (b.size() < 22 || le(b, 0, 2) != 0 || le(b, 2, 2) != 1 || le(b, 4, 2) < 1)
        return {};
    const int w = uchar(b[6]), h = uchar(b[7]);
    return {w ? w : 256, h ? h : 256};
}

struct Expected {
    const char* name;
    int w, h;
};

const Expected kDataPictures[] = {
    {"startup.bmp", 639, 218},
    {"wht_Coin.ico", 32, 32},
    {"red_Coin.ico", 32, 32},
    {"blu_Coin.ico", 32, 32},
    {"moneybag.png", 73, 47},
    {"Cards.bmp", 845, 292},
    {"cardback.bmp", 64, 72},
    {"shoe.bmp", 83, 59},
    {"slots_cabinet.bmp", 640, 460},
    {"slots_reels.bmp", 50, 400},
    {"slots_payoffs.bmp", 50, 300},
    {"slots_sign.bmp", 230, 44},
    {"roulette_table.bmp", 640, 350},
    {"roulette_back.bmp", 639, 114},
    {"wheel0.bmp", 214, 214},
    {"wheel1.bmp", 214, 214},
    {"wheel2.bmp", 214, 214},
    {"wheel3.bmp", 214, 214},
    {"wheel4.bmp", 214, 214},
    {"wheel5.bmp", 214, 214},
    {"wheel6.bmp", 214, 214},
    {"wheel7.bmp", 214, 214},
    {"spin.ico", 32, 32},
    {"baccarat_felt.bmp", 640, 392},
    {"blackjack_felt.bmp", 640, 325},
    {"poker_felt.bmp", 640, 300},
    {"baccarat_back.bmp", 640, 460},
    {"blackjack_back.bmp", 640, 460},
    {"poker_back.bmp", 640, 460},
    {"slots.ico", 32, 32},
    {"roulette.ico", 32, 32},
    {"baccarat.ico", 32, 32},
    {"blackjack.ico", 32, 32},
    {"poker.ico", 32, 32},
    {"jackvale.ico", 32, 32},
};

TEST(GeneratedPictures, EveryDataPictureExistsAtItsSize) {
    for (const Expected& e : kDataPictures) {
        SCOPED_TRACE(e.name);
        const QString name = QString::fromLatin1(e.name);
        const QByteArray b = bytes_of(data_path(name));
        ASSERT_FALSE(b.isEmpty());
        // Icons are checked by their directory bytes alone, so this test needs no ico reader in
        // Qt.
        if (name.endsWith(QLatin1String(".ico"))) {
            EXPECT_EQ(ico_size(b), QSize(e.w, e.h));
            continue;
        }
        {
            const QImage img = QImage::fromData(b);
            ASSERT_FALSE(img.isNull());
            EXPECT_EQ(img.size(), QSize(e.w, e.h));
        }
        // Qt recognises a picture by its contents, so a PNG saved under a .bmp name would decode
        // without complaint; the signature shows what it really is.
        if (name.endsWith(QLatin1String(".bmp"))) {
            EXPECT_TRUE(b.startsWith("BM"));
        }
    }
}

TEST(GeneratedPictures, IconsAreRoundOnATransparentGround) {
    if (!QImageReader::supportedImageFormats().contains("ico"))
        GTEST_SKIP() << "no ico reader on this machine";
    for (const char* name : {"wht_Coin.ico", "red_Coin.ico", "blu_Coin.ico", "spin.ico",
                             "jackvale.ico", "roulette.ico"}) {
        SCOPED_TRACE(name);
        const QImage icon = QImage(data_path(QString::fromLatin1(name)), "ICO")
                                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(32, 32));
        // Two opposite corners must be clear and the centre solid; the other corners are not
        // sampled.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(31, 31)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
    }
}

TEST(GeneratedPictures, MoneyBagHasATransparentBackground) {
    const QImage bag(data_path(QStringLiteral("moneybag.png")));
    ASSERT_TRUE(bag.hasAlphaChannel());
    EXPECT_EQ(qAlpha(bag.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(bag.pixel(bag.width() - 1, bag.height() - 1)), 0);
    // For 73 x 47 this is pixel (36, 31), below the middle, where the bag must be solid.
    EXPECT_EQ(qAlpha(bag.pixel(bag.width() / 2, bag.height() * 2 / 3)), 255);
}

TEST(GeneratedPictures, CardBacksAreSixteenColourDesignsWithTheirShoes) {
    std::set<QByteArray> distinct;
    for (int d = 0; d < 8; ++d) {
        SCOPED_TRACE(d);
        const QByteArray b = bytes_of(art_path(QStringLiteral("cardbacks/design%1.bmp").arg(d)));
        const QImage img = QImage::fromData(b);
        ASSERT_EQ(img.size(), QSize(64, 72));
        // Bytes 28 and 29 of a bitmap file hold the bits per pixel; 4 allow 16 palette entries.
        EXPECT_EQ(le(b, 28, 2), 4u) << "bits per pixel";
        std::set<QRgb> colours;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                colours.insert(img.pixel(x, y));
        EXPECT_LE(colours.size(), 16u);
        // Whole files go into the set, so two identical designs would leave fewer than eight
        // entries.
        distinct.insert(b);
    }
    EXPECT_EQ(distinct.size(), 8u);
    // The card back in the data directory must be design 0, byte for byte.
    EXPECT_EQ(bytes_of(data_path(QStringLiteral("cardback.bmp"))),
              bytes_of(art_path(QStringLiteral("cardbacks/design0.bmp"))));
    const QImage shoes(art_path(QStringLiteral("cardbacks/shoes.bmp")));
    // Eight shoes of 59 rows each, one below the other: 8 * 59 = 472. Shoe i starts at row 59 * i.
    ASSERT_EQ(shoes.size(), QSize(83, 472));
    const QImage shoe(data_path(QStringLiteral("shoe.bmp")));
    // The first shoe must match the separate file. Both are brought to one format so that only
    // colours count, not how they are stored.
    EXPECT_EQ(shoes.copy(0, 0, 83, 59).convertToFormat(QImage::Format_RGB32),
              shoe.convertToFormat(QImage::Format_RGB32));
    // Compares each shoe with the one above it, so two equal shoes further apart would go
    // unnoticed.
    for (int i = 1; i < 8; ++i)
        EXPECT_NE(shoes.copy(0, 59 * i, 83, 59), shoes.copy(0, 59 * (i - 1), 83, 59)) << i;
}

// ---- window backgrounds ---------------------------------------------------------------------

// The average colour of a band of rows, where the window's background shows beside its felt,
// leaving out a screen set into the band.
QColor band_average(const QImage& img, int top, int bottom, const QRect& screen) {
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < img.width(); ++x) {
            // bottom is exclusive, and an empty screen contains no pixel, so bands without one are
            // averaged whole.
            if (screen.contains(x, y))
                continue;
            const QRgb c = img.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
        }
    // When no pixel was counted the result is an invalid colour, not a division by zero.
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

TEST(WindowBackgrounds, WhatShowsBesideTheFeltKeepsTheTablesColours) {
    struct Case {
        const char* name;
        int top, bottom; // rows not covered by the felt
        bool (*fits)(const QColor&);
        QRect screen = {}; // a dark screen in the band, gold rim and all
    };
    // Each fits function captures nothing, as it must to convert to the plain function pointer in
    // Case. The corners given for a screen are both inclusive: 27 to 612 and 363 to 459.
    const Case cases[] = {
        // Below the baccarat felt: wine and wood, red above green and blue.
        {"baccarat_back.bmp", 392, 460,
         [](const QColor& c) { return c.red() > c.green() + 15 && c.red() > c.blue(); }},
        // Above the blackjack felt: a dark room.
        {"blackjack_back.bmp", 0, 135, [](const QColor& c) { return c.lightness() < 80; }},
        // Around the poker felt: the machine's dark red.
        {"poker_back.bmp", 0, 63,
         [](const QColor& c) { return c.red() > 100 && c.green() < 70 && c.blue() < 70; }},
        // Below it, around the advice screen (the panel's place, 30-610 by 366-458, and a rim).
        {"poker_back.bmp", 363, 460,
         [](const QColor& c) { return c.red() > 100 && c.green() < 70 && c.blue() < 70; },
         QRect(QPoint(27, 363), QPoint(612, 459))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " rows " << c.top << "-" << c.bottom);
        const QImage img =
            QImage(data_path(QString::fromLatin1(c.name))).convertToFormat(QImage::Format_RGB32);
        // The bands reach down to row 460, so the size has to be right before any pixel is read.
        ASSERT_EQ(img.size(), QSize(640, 460));
        const QColor avg = band_average(img, c.top, c.bottom, c.screen);
        EXPECT_TRUE(c.fits(avg)) << avg.name().toStdString();
        // A picture, not a flat fill: the band holds many colours.
        std::set<QRgb> colours;
        // Dropping the low three bits of each channel makes near-equal shades count as one, so
        // slight noise on a flat fill does not pass for a picture. Every third column is sample
        // enough.
        for (int y = c.top; y < c.bottom; ++y)
            for (int x = 0; x < img.width(); x += 3)
                colours.insert(img.pixel(x, y) & 0xF8F8F8);
        EXPECT_GT(colours.size(), 100u);
    }
}

// ---- the card strip -------------------------------------------------------------------------

class CardStrip : public ::testing::Test {
  protected:
    // A failed assertion here keeps the test body from running, so cell never cuts from a strip of
    // the wrong size.
    void SetUp() override {
        strip =
            QImage(data_path(QStringLiteral("Cards.bmp"))).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(strip.size(), QSize(13 * 65, 4 * 73));
    }
    // Suits count from 0 and ranks from 1, the ace: suit 2, rank 3 starts at (130, 146).
    QImage cell(int suit, int rank) const { return strip.copy((rank - 1) * 65, suit * 73, 65, 73); }
    // The three colour tests leave gaps between them: a blended edge pixel such as (120, 60, 60)
    // is neither red, dark nor white, so counts rest on solid colour.
    static bool red(QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; }
    static bool dark(QRgb c) { return qRed(c) < 70 && qGreen(c) < 70 && qBlue(c) < 70; }
    static bool white(QRgb c) { return qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) > 235; }
    static int count(const QImage& img, bool (*pred)(QRgb)) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += pred(img.pixel(x, y)) ? 1 : 0;
        return n;
    }
    QImage strip;
};

TEST_F(CardStrip, RowsAreClubsDiamondsHeartsSpadesInTheirColours) {
    // Indexed by suit, that is by row of the strip; rows 1 and 2 are the red ones.
    const bool red_row[4] = {false, true, true, false};
    // Ranks stop at 10 because the court cards are many-coloured pictures, to which these limits
    // do not apply.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 10; ++rank) {
            SCOPED_TRACE(testing::Message() << "suit " << suit << " rank " << rank);
            const QImage c = cell(suit, rank);
            const int reds = count(c, red), darks = count(c, dark);
            if (red_row[suit]) {
                EXPECT_GT(reds, 40);
                // A few stray pixels of the other colour are allowed, but not a pip or a numeral
                // in it.
                EXPECT_LT(darks, 5);
            } else {
                EXPECT_GT(darks, 40);
                EXPECT_LT(reds, 5);
            }
        }
}

TEST_F(CardStrip, ColumnsRunFromAceToKing) {
    for (int suit = 0; suit < 4; ++suit) {
        SCOPED_TRACE(suit);
        // The ace has one big pip in the middle; the two has none there.
        const QRgb ace_centre = cell(suit, 1).pixel(32, 36);
        // (32, 36) is the middle pixel of a 65 x 73 cell.
        EXPECT_TRUE(suit == 1 || suit == 2 ? red(ace_centre) : dark(ace_centre));
        EXPECT_TRUE(white(cell(suit, 2).pixel(32, 36)));
        // Number cards carry more ink the higher they are.
        int previous = 0;
        for (int rank = 2; rank <= 10; ++rank) {
            // Leaves out 14 columns on either side and 4 rows at top and bottom, so the comparison
            // rests on the middle of the card.
            const QImage middle = cell(suit, rank).copy(14, 4, 37, 65);
            // Everything not white counts as ink, blended edges included, out of 65 * 37 = 2405
            // pixels.
            const int ink = 65 * 37 - count(middle, white);
            // Strictly more than the rank before; previous starts again at 0 for each suit.
            EXPECT_GT(ink, previous) << "rank " << rank;
            previous = ink;
        }
        // Court cards are pictures: many colours in the middle, unlike any number card.
        for (int rank = 11; rank <= 13; ++rank) {
            std::set<QRgb> colours;
            const QImage middle = cell(suit, rank).copy(16, 8, 33, 57);
            // Keeping only the top four bits of each channel merges close shades, so blended edges
            // alone do not easily reach 40 colours.
            for (int y = 0; y < middle.height(); ++y)
                for (int x = 0; x < middle.width(); ++x)
                    colours.insert(middle.pixel(x, y) & 0xF0F0F0);
            EXPECT_GT(colours.size(), 40u) << "rank " << rank;
        }
    }
}

// ---- roulette -------------------------------------------------------------------------------

bool near_white(QRgb c) {
    return qRed(c) >= 235 && qGreen(c) >= 235 && qBlue(c) >= 235;
}

TEST(RoulettePicture, PrintedBoxesLieOnTheSpotRectangles) {
    using namespace jkv::roulette;
    const QImage table = QImage(data_path(QStringLiteral("roulette_table.bmp")))
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(table.size(), QSize(640, 350));
    const Layout layout = build_layout();
    const auto& spots = layout.spots();
    // Kept in the order of spots, so that index i means the same box in both lists and a higher
    // index means printed later.
    std::vector<QRect> rects;
    for (const Spot& s : spots)
        rects.push_back(jkv::px_rect(s.rect.left, s.rect.top, s.rect.width, s.rect.height));
    int sampled = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        const QRect r = rects[i];
        std::vector<QPoint> edge;
        // right() and bottom() are the last pixels inside the box, so the loops walk its outermost
        // ring; corners are taken twice, which does no harm.
        for (int x = r.left(); x <= r.right(); ++x)
            edge.insert(edge.end(), {QPoint(x, r.top()), QPoint(x, r.bottom())});
        for (int y = r.top(); y <= r.bottom(); ++y)
            edge.insert(edge.end(), {QPoint(r.left(), y), QPoint(r.right(), y)});
        for (const QPoint& pt : edge) {
            // A box may reach beyond the picture, where there is nothing to read.
            if (!table.rect().contains(pt))
                continue;
            // Neighbouring boxes overlap a little; the box printed later covers the earlier one.
            bool covered = false;
            // Only later boxes can cover this one, so the search starts at i + 1. The test
            // therefore depends on the layout listing the spots in the order they are printed.
            for (size_t j = i + 1; j < rects.size() && !covered; ++j)
                covered = rects[j].contains(pt);
            if (covered)
                continue;
            ++sampled;
            EXPECT_TRUE(near_white(table.pixel(pt)))
                << "spot " << spots[i].index << " at " << pt.x() << "," << pt.y();
        }
    }
    // Without this minimum, an empty layout or one lying off the picture would pass with nothing
    // checked.
    EXPECT_GT(sampled, 3000);
}

TEST(RoulettePicture, NumbersShowTheirColours) {
    using namespace jkv::roulette;
    const QImage table = QImage(data_path(QStringLiteral("roulette_table.bmp")))
                             .convertToFormat(QImage::Format_RGB32);
    const Layout layout = build_layout();
    // Codes start at 1; straight_spot gives the spot that belongs to a code.
    for (int code = 1; code <= kCodeCount; ++code) {
        const Spot& s = layout.spot(straight_spot(code));
        const QRect r = jkv::px_rect(s.rect.left, s.rect.top, s.rect.width, s.rect.height);
        // Six pixels in and ten down from the box's corner: the sample must fall on the coloured
        // field, clear of the white outline and the numeral.
        const QRgb c = table.pixel(r.left() + 6, r.top() + 10);
        SCOPED_TRACE(code);
        switch (colour_of(code)) {
        case NumberColour::Red:
            EXPECT_TRUE(qRed(c) > 150 && qGreen(c) < 60 && qBlue(c) < 70);
            break;
        case NumberColour::Black:
            EXPECT_TRUE(qRed(c) < 50 && qGreen(c) < 50 && qBlue(c) < 50);
            break;
        case NumberColour::Green:
            EXPECT_TRUE(qGreen(c) > 110 && qRed(c) < 60);
            break;
        }
    }
}

TEST(WheelFrames, OutsideTheWheelIsExactlyTheKeyColour) {
    const QRgb key = qRgb(255, 255, 0);
    std::set<QByteArray> distinct;
    for (int f = 0; f < 8; ++f) {
        SCOPED_TRACE(f);
        const QByteArray b = bytes_of(data_path(QStringLiteral("wheel%1.bmp").arg(f)));
        distinct.insert(b);
        const QImage img = QImage::fromData(b).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(img.size(), QSize(214, 214));
        int outside = 0, wrong = 0, key_inside = 0;
        for (int y = 0; y < 214; ++y)
            for (int x = 0; x < 214; ++x) {
                // Measured from the middle of the pixel to the middle of the picture, (107, 107).
                // The corner pixel (0, 0) is about 150.6 away.
                const double d = std::hypot(x + 0.5 - 107, y + 0.5 - 107);
                // Compared exactly, without tolerance; the mask only drops the alpha byte.
                const bool is_key = (img.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF);
                // Pixels between 105 and 107 from the centre are not judged, which leaves room for
                // the edge of the rim.
                if (d > 107) {
                    ++outside;
                    wrong += is_key ? 0 : 1;
                } else if (d < 105) {
                    key_inside += is_key ? 1 : 0;
                }
            }
        // The square has 45796 pixels and the circle covers about 35968, leaving some 9800
        // outside.
        EXPECT_GT(outside, 9000);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(key_inside, 0);
    }
    // All eight frames must differ; a repeated one would shrink the set.
    EXPECT_EQ(distinct.size(), 8u);
}

// ---- cues -----------------------------------------------------------------------------------

// Every cue the tables play, from the generator's own list.
using artgen::cue_names;

// The zero defaults mean that a file which could not be parsed fails the format check.
struct Wave {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Walks the chunks in file order and passes over unknown ones. Bytes that are not a RIFF wave give
// an empty Wave, and a data chunk said to run past the end of the file is ignored, so a cut-off
// cue shows up as one with no samples.
Wave parse_wave(const QByteArray& b) {
    Wave w;
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return w;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype len = le(b, at + 4, 4);
        // The chunk's contents start 8 bytes after its id: format at +0, channels at +2, rate at
        // +4 and bits per sample at +14, hence at + 22.
        if (id == "fmt ") {
            w.format = int(le(b, at + 8, 2));
            w.channels = int(le(b, at + 10, 2));
            w.rate = int(le(b, at + 12, 4));
            w.bits = int(le(b, at + 22, 2));
        } else if (id == "data" && at + 8 + len <= b.size()) {
            // Samples are read in pairs of bytes; an odd last byte is left out.
            for (qsizetype i = 0; i + 1 < len; i += 2)
                w.samples.push_back(int16_t(le(b, at + 8 + i, 2)));
        }
        // Chunks start on even offsets, so one of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + len + (len & 1);
    }
    return w;
}

double level_db(const std::vector<int16_t>& s) {
    // About 50 ms at 22,050 Hz. A remainder shorter than a window is not measured.
    const size_t win = 1102;
    std::vector<double> powers;
    for (size_t at = 0; at + win <= s.size(); at += win) {
        double sum = 0;
        for (size_t i = at; i < at + win; ++i)
            sum += (s[i] / 32768.0) * (s[i] / 32768.0);
        powers.push_back(sum / win);
    }
    double loudest = 0;
    for (double p : powers)
        loudest = std::max(loudest, p);
    double sum = 0;
    int n = 0;
    // Only windows within 20 dB of the loudest count, so pauses and fading ends do not make a cue
    // seem quieter than it sounds.
    for (double p : powers)
        if (p > loudest * 0.01) {
            sum += p;
            ++n;
        }
    // Silence, or a sound shorter than one window, gives -120 instead of the logarithm of zero.
    return n ? 10 * std::log10(sum / n) : -120;
}

TEST(Cues, EveryCueIsAPlayableWaveOfTheRightLength) {
    std::vector<double> levels;
    for (const QString& cue : cue_names()) {
        SCOPED_TRACE(cue.toStdString());
        const Wave w = parse_wave(bytes_of(data_path(cue + QStringLiteral(".wav"))));
        ASSERT_EQ(w.format, 1) << "PCM";
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        // Fatal, because the rate is divided by on the next line.
        ASSERT_GT(w.rate, 0);
        const double seconds = double(w.samples.size()) / w.rate;
        EXPECT_GT(seconds, 0.15);
        // The music and the wheel may run longer; any other cue has to stay under two seconds.
        const double limit = cue == QLatin1String("theme")      ? 6.0
                             : cue == QLatin1String("roullete") ? 12.0
                                                                : 2.0;
        EXPECT_LT(seconds, limit);
        int peak = 0;
        // Widened to int first, since -32768 has no positive counterpart in 16 bits.
        for (int16_t v : w.samples)
            peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 3000) << "audible";
        EXPECT_LT(peak, 32767) << "not clipped flat";
        levels.push_back(level_db(w.samples));
    }
    // Loudness-matched: no cue stands out from the others by more than a few decibels.
    const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
    // The loudest and quietest cues may lie at most 6 dB apart, about a factor of two in
    // amplitude.
    EXPECT_LT(*hi - *lo, 6.0);
}

TEST(Cues, EverySpokenCueIsVoicedInEachLanguageAsLoudAsTheEnglishOnes) {
    std::vector<double> english;
    for (const QString& cue : artgen::spoken_cue_names())
        english.push_back(artgen::loudness_db(
            artgen::read_wav(bytes_of(data_path(cue + QStringLiteral(".wav"))))));
    // The quietest and loudest English cues set the range for the other languages.
    const auto [lo, hi] = std::minmax_element(english.begin(), english.end());
    for (const char* language : {"de", "fr"}) {
        for (const QString& cue : artgen::spoken_cue_names()) {
            SCOPED_TRACE(std::string(language) + "/" + cue.toStdString());
            const QByteArray bytes =
                bytes_of(data_path(QStringLiteral("%1/%2.wav").arg(language, cue)));
            // Stops at a missing or empty file before its header is read.
            ASSERT_GT(bytes.size(), 44);
            EXPECT_EQ(le(bytes, 20, 2), 0x11u) << "IMA ADPCM";
            const artgen::Samples s = artgen::read_wav(bytes);
            // read_wav hands back samples at the generator's own rate, so the length is worked out
            // from kSampleRate and not from the file's header.
            const double seconds = double(s.size()) / artgen::kSampleRate;
            EXPECT_GT(seconds, 0.15);
            EXPECT_LT(seconds, 2.0);
            const double level = artgen::loudness_db(s);
            // Three decibels of room on either side of the English range, not of the same cue in
            // English.
            EXPECT_GT(level, *lo - 3.0);
            EXPECT_LT(level, *hi + 3.0);
        }
    }
}

} // namespace
