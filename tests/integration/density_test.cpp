// SPDX-License-Identifier: GPL-3.0-or-later
// Run at device pixel ratio 2 and at 1.5 (QT_SCALE_FACTOR, set by CTest): the tables show the 2x
// pictures' own pixels, and the card frames and the transparent drawing have no seam.

#include "cards/card_picture.h"
#include "chips/table_window.h"
#include "drawing/draw_transparent.h"
#include "drawing/picture_box.h"
#include "integration/program_fixture.h"
#include "shell/data_files.h"
#include "shell/twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace jkv::testing {
namespace {

// Grabs drawn widgets as images and compares them pixel by pixel with picture files or with images
// painted in the test. Sizes and positions are in device pixels, so they grow with the ratio. The
// felt tests need picture pixels and device pixels to match one to one and skip elsewhere; the
// frame and key colour tests run at any ratio. Locale and table scale belong to the whole process,
// so the tests that change them save them first and set them back.
double ratio() {
    return qApp->devicePixelRatio();
}

// How many pixels of the two images differ by more than a little in any channel.
int differing_pixels(const QImage& a, const QImage& b) {
    // One format for both, so that a palette or an alpha channel does not count as a difference.
    // The loops run over the first image's size, so the two must be equally large.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            // A channel may differ by up to 6: 200 against 206 counts as equal, 200 against 207
            // does not.
            if (std::abs(qRed(p) - qRed(q)) > 6 || std::abs(qGreen(p) - qGreen(q)) > 6 ||
                std::abs(qBlue(p) - qBlue(q)) > 6)
                ++n;
        }
    return n;
}

TEST(Density, AFeltGrabbedAtRatioTwoShowsThe2xPicturesOwnPixels) {
    if (ratio() != 2.0)
        GTEST_SKIP() << "runs at device pixel ratio 2";
    ProgramFixture fx;
    TableWindow* t = fx.open(QStringLiteral("form1"));
    ASSERT_NE(t, nullptr);
    QWidget* felt = t->felt();
    ASSERT_NE(felt, nullptr);
    const QImage grab = felt->grab().toImage();
    // The grab is in device pixels, so at ratio 2 it has twice the widget's width and height, the
    // same grid as the 2x picture.
    ASSERT_EQ(grab.size(), felt->size() * 2);

    const QImage two(fx.data_dir() + QStringLiteral("blackjack_felt@2x.png"));
    const QImage one(fx.data_dir() + QStringLiteral("blackjack_felt.bmp"));
    // The region below is worked out from the 2x picture and also cut from the stretched 1x one,
    // so the two must have the same proportions.
    ASSERT_EQ(two.size(), one.size() * 2);
    // The lettering in the middle of the felt, clear of the cards and chips.
    const QRect region(two.width() / 2 - 200, two.height() / 2 - 60, 400, 120);
    EXPECT_EQ(differing_pixels(grab.copy(region), two.copy(region)), 0);
    // The 1x picture stretched to the same size is another picture.
    const QImage stretched =
        one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The region has 400 by 120, or 48,000 pixels, so more than 4,800 must differ. This proves
    // that the check above would notice a felt drawn from the 1x picture.
    EXPECT_GT(differing_pixels(stretched.copy(region), two.copy(region)),
              region.width() * region.height() / 10);
    fx.close(t);
}

// The same tolerance as in differing_pixels(), for a single pair; alpha is ignored.
bool near(QRgb p, QRgb q) {
    return std::abs(qRed(p) - qRed(q)) <= 6 && std::abs(qGreen(p) - qGreen(q)) <= 6 &&
           std::abs(qBlue(p) - qBlue(q)) <= 6;
}

// The blackjack felt's German words, as the build's de/ folder lists them: area (in pixels of the
// factor) and overlay picture.
std::vector<std::pair<QRect, QImage>> german_blackjack_words(int factor) {
    const QString de = build_data_dir() + QStringLiteral("/de/");
    QFile index(de + QStringLiteral("inscriptions.idx"));
    std::vector<std::pair<QRect, QImage>> words;
    // An index that cannot be opened gives an empty list, which the caller's ASSERT turns into a
    // failure.
    if (!index.open(QIODevice::ReadOnly))
        return words;
    for (const QByteArray& line : index.readAll().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        // A line holds the felt picture, the overlay picture, then left, top, width and height.
        // Lines for other pictures are skipped, as is the empty piece after a final line break.
        if (f.size() != 6 || f[0] != "blackjack_felt.bmp")
            continue;
        // The index counts fifteen units to a 1x pixel. Multiplying first keeps detail that
        // integer division would drop: 40 at factor 2 gives 80 / 15 = 5, whereas 40 / 15 * 2 would
        // give 4.
        const QRect area(f[2].toInt() * factor / 15, f[3].toInt() * factor / 15,
                         f[4].toInt() * factor / 15, f[5].toInt() * factor / 15);
        const QString name = picture_variant_name(QString::fromUtf8(f[1]), factor);
        words.emplace_back(area, QImage(de + name).convertToFormat(QImage::Format_RGB32));
    }
    return words;
}

TEST(Density, AFeltInGermanShowsItsGermanWordsAndInEnglishItsOwn) {
    if (ratio() != 1.0 && ratio() != 2.0)
        GTEST_SKIP() << "runs where the felt shows a picture's own pixels";
    const int factor = int(ratio());
    const auto words = german_blackjack_words(factor);
    ASSERT_FALSE(words.empty());
    // A default-built QLocale takes on the current default, which is set again after both grabs.
    const QLocale saved;
    // Indexed by the loop's flag: 0 is the English grab, 1 the German one.
    QImage grabs[2];
    QImage english_picture;
    for (bool german : {false, true}) {
        // Set before the fixture and the window are made, so that both come up in this language.
        QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany)
                                   : QLocale(QLocale::English, QLocale::UnitedStates));
        ProgramFixture fx;
        // The German folder is linked in for the English turn too, so the locale is the one thing
        // that differs between the grabs.
        ASSERT_TRUE(QFile::link(build_data_dir() + QStringLiteral("/de"),
                                fx.data_dir() + QStringLiteral("de")));
        TableWindow* t = fx.open(QStringLiteral("form1"));
        ASSERT_NE(t, nullptr);
        grabs[german] = t->felt()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        english_picture = QImage(fx.data_dir() +
                                 picture_variant_name(QStringLiteral("blackjack_felt.bmp"), factor))
                              .convertToFormat(QImage::Format_RGB32);
        fx.close(t);
        // Lets go of the pictures of this turn, so the next language does not start with them.
        release_picture_memory();
    }
    QLocale::setDefault(saved);
    ASSERT_EQ(grabs[0].size(), grabs[1].size());
    // Outside the words' areas the two felts are one; inside, wherever nothing covers the felt
    // (the English grab shows the English picture there), German shows the overlay's pixels.
    int german_pixels = 0, outside_differing = 0;
    for (int y = 0; y < grabs[0].height(); ++y)
        for (int x = 0; x < grabs[0].width(); ++x) {
            const QPoint at(x, y);
            const auto in = std::find_if(words.begin(), words.end(),
                                         [&at](const auto& w) { return w.first.contains(at); });
            if (in == words.end()) {
                outside_differing += !near(grabs[0].pixel(at), grabs[1].pixel(at));
                continue;
            }
            // Where the English grab does not match its picture, a card, a chip or something else
            // covers the felt, and the pixel says nothing about the words.
            if (!near(grabs[0].pixel(at), english_picture.pixel(at)))
                continue;
            // The overlay starts at its area's corner: the point (110, 52) in an area at (100, 50)
            // reads overlay pixel (10, 2).
            const QRgb overlay = in->second.pixel(at - in->first.topLeft());
            EXPECT_TRUE(near(grabs[1].pixel(at), overlay)) << x << "," << y;
            // Counts pixels where the overlay really departs from the English picture; an overlay
            // equal to it would pass the check above without showing any German.
            german_pixels += !near(overlay, english_picture.pixel(at));
        }
    EXPECT_EQ(outside_differing, 0);
    EXPECT_GT(german_pixels, 500) << "the German words show where the English ones were";
}

TEST(Density, ACardFrameHasNoSeamBetweenTheLineAndThePicture) {
    for (const double scale : kTableScales) {
        const double saved = table_scale();
        // Must come before the card is made, so that the card is built at this scale; the old
        // scale is set back at the end of each turn.
        set_table_scale(scale);
        QImage face(65, 73, QImage::Format_RGB32);
        // The face has neither red nor blue and the line is black, so a pixel strong in both comes
        // from neither: it is the background showing through a gap.
        face.fill(QColor(0, 160, 0));
        // Makes the face 65 by 73 units times the scale. At 1.5 that is 97.5 by 109.5, and such
        // half units are where rounding could part the line from the picture.
        face.setDevicePixelRatio(1.0 / scale);
        CardPicture card;
        card.set_border(true);
        card.set_picture(QPixmap::fromImage(face));
        const QImage grab = card.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int white = 0;
        for (int y = 0; y < grab.height(); ++y)
            for (int x = 0; x < grab.width(); ++x)
                if (qRed(grab.pixel(x, y)) > 128 && qBlue(grab.pixel(x, y)) > 128)
                    ++white;
        EXPECT_EQ(white, 0) << "at " << scale << " and ratio " << ratio();
        // The line is on every edge, to the last device pixel.
        const int w = grab.width() - 1, h = grab.height() - 1;
        // The middle of each edge and two opposite corners; w and h are the last valid indices,
        // not the size.
        for (const QPoint p : {QPoint(0, h / 2), QPoint(w, h / 2), QPoint(w / 2, 0),
                               QPoint(w / 2, h), QPoint(w, h), QPoint(0, 0)})
            EXPECT_EQ(grab.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y() << " at " << scale;
        set_table_scale(saved);
    }
}

TEST(Density, TransparentDrawingLeavesNoKeyColourAndCoversItsPlace) {
    PictureBox box;
    box.resize(60, 40);
    QImage red(60, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    box.set_picture(QPixmap::fromImage(red));
    // A blue disc on the key colour, at 1x and at 2x.
    for (const int factor : {1, 2}) {
        QImage sprite(21 * factor, 21 * factor, QImage::Format_RGB32);
        sprite.fill(QColor(255, 255, 0));
        // Distances run from pixel centres, hence the 0.5, which keeps the disc symmetrical. Its
        // radius is 8 at factor 1 and 16 at factor 2, leaving the corners in the key colour.
        for (int y = 0; y < sprite.height(); ++y)
            for (int x = 0; x < sprite.width(); ++x)
                if (std::hypot(x + 0.5 - sprite.width() / 2.0, y + 0.5 - sprite.height() / 2.0) <
                    8.0 * factor)
                    sprite.setPixel(x, y, qRgb(0, 0, 255));
        // The 42-pixel sprite thus measures 21 units like the small one, and both cover the box
        // from (7, 5) to (28, 26).
        sprite.setDevicePixelRatio(factor);
        // Brings back the plain red picture, so the second sprite is not judged on top of the
        // first disc.
        box.refresh();
        draw_transparent(&box, QPixmap::fromImage(sprite), 7, 5, QColor(255, 255, 0));
        const QImage shown = box.shown_device(box.device_rect(box.rect()));
        ASSERT_EQ(shown.size(), box.device_rect(box.rect()).size());
        int yellow = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                // Looser than pure yellow, so that key colour slightly blended by scaling is
                // caught as well; the red box and the blue disc stay outside these bounds.
                if (qRed(p) > 160 && qGreen(p) > 160 && qBlue(p) < 100)
                    ++yellow;
            }
        EXPECT_EQ(yellow, 0) << "factor " << factor << " ratio " << ratio();
        // Turns box units into device pixels. At density 2 the disc's centre (17.5, 15.5) is read
        // at (35, 31) and the sprite's corner (7.5, 5.5) at (15, 11).
        const double d = box.density();
        // The disc's centre is blue, the sprite's corner keeps the box, beyond it is untouched.
        EXPECT_EQ(shown.pixel(int((7 + 10.5) * d), int((5 + 10.5) * d)), qRgb(0, 0, 255));
        EXPECT_EQ(shown.pixel(int((7 + 0.5) * d), int((5 + 0.5) * d)), qRgb(255, 0, 0));
        EXPECT_EQ(shown.pixel(int(50 * d), int(35 * d)), qRgb(255, 0, 0));
    }
}

} // namespace
} // namespace jkv::testing
