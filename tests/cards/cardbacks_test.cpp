// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_felt.h"
#include "cards/card_picture.h"
#include "cards/cardback_art.h"
#include "cards/cardbacks.h"
#include "shell/data_files.h"
#include "shell/shared_state.h"
#include "shell/table_registry.h"
#include "shell/twips.h"
#include "support/game_fixture.h"

#include "support/printing.h"
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace jkv {
namespace {

// Tests the card back chooser from its pictures to its effect on a table. The chooser frames a
// design when it opens, a click or key moves the frame, and OK writes the back and shoe pictures
// before the choice is kept in shared().Cardback; Cancel, Escape and a failed save leave both the
// setting and the old files alone. The fixtures put solid-coloured pictures in the data directory
// first, so that a replaced file can be told from an untouched one. Settings and directories are
// shared state, so a test changes them after its fixture exists and before it opens the chooser.
QByteArray bmp_bytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QImage plain(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

using testing::same_pixels;

// The strip is one column of cells, each 83 by 59 pixels, in the order of the designs: cell 3
// starts at y = 177.
QImage shoe_cell(int i) {
    return shoe_strip().copy(0, i * kShoeCellSize.height(), kShoeCellSize.width(),
                             kShoeCellSize.height());
}

// The data directory's files whose names match, ignoring case.
QStringList files_named(const QString& dir, const QString& name) {
    QStringList found;
    // Lists the directory instead of asking for one name, because a file system that tells case
    // apart can hold both spellings side by side.
    for (const QString& entry : QDir(dir).entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            found << entry;
    return found;
}

// A data directory with real (not linked) old picture files, and an open chooser.
struct ChooserFixture {
    // The members below are initialised before this body runs, so the picture bytes are ready to
    // be written.
    ChooserFixture() {
        fx.write_file(QStringLiteral("cardback.bmp"), old_back);
        fx.write_file(QStringLiteral("shoe.bmp"), old_shoe);
        owner.setWindowTitle(QStringLiteral("BlackJack"));
    }
    // The owner widget is the chooser's parent and deletes it if it is still there when the
    // fixture ends.
    Cardbacks* open() {
        chooser = new Cardbacks(&owner);
        chooser->open_chooser();
        return chooser;
    }
    // Declared first and so destroyed last: the widgets are gone before the game state and the
    // data directory.
    testing::GameFixture fx;
    // Kept as bytes, so that a test can show a file was not even rewritten with the same picture
    // in another encoding.
    const QByteArray old_back = bmp_bytes(plain({64, 72}, Qt::cyan));
    const QByteArray old_shoe = bmp_bytes(plain({83, 59}, Qt::magenta));
    QWidget owner;
    // Becomes null if the chooser is deleted on closing, which is why tests check the pointer
    // before asking whether it is visible.
    QPointer<Cardbacks> chooser;
};

// The expected frame reaches 75 twips beyond the design on each side, hence 150 more in width and
// height. At 15 twips to the pixel that is 5 pixels a side.
QRect frame_around(const CardPicture* design) {
    return px_rect(design->left() - 75, design->top() - 75, design->width_twips() + 150,
                   design->height_twips() + 150);
}

TEST(CardbackArt, EmbeddedDesignsWhenTheBuildHasThemPaintedOtherwise) {
    for (int i = 0; i < kCardbackDesigns; ++i) {
        SCOPED_TRACE(i);
        const QImage embedded(QStringLiteral(":/cardbacks/design%1.bmp").arg(i));
        const QImage design = cardback_design(i);
        // A null image means that the build has no such resource; the painted design must then
        // take its place.
        EXPECT_TRUE(same_pixels(design, embedded.isNull() ? painted_cardback(i) : embedded));
        EXPECT_EQ(design.size(), kCardbackSize);
    }
    const QImage strip(QStringLiteral(":/cardbacks/shoes.bmp"));
    EXPECT_TRUE(same_pixels(shoe_strip(), strip.isNull() ? painted_shoe_strip() : strip));
    // 472 is eight cells of 59 pixels, one for each design.
    EXPECT_EQ(shoe_strip().size(), QSize(83, 472));
    // Valid designs are 0 to 7; the first number past them gives a null image, not a repeat of
    // another design.
    EXPECT_TRUE(cardback_design(8).isNull());
}

TEST(Cardbacks, TheWindowAndItsControls) {
    ChooserFixture f;
    Cardbacks* w = f.open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Jackvale Cardbacks"));
    EXPECT_EQ(w->size(), px_size(5070, 3495));
    // Equal limits fix the size, so the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    // Without a close button the user leaves through OK, Cancel or their keys, so it is clear
    // whether the choice counts.
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(w->isVisible());
    // Positions in twips, four designs to a row. The small differences between neighbours, such as
    // 240 and 225, are part of the expected layout.
    const double lefts[] = {255, 1440, 2640, 3840, 240, 1425, 2625, 3825};
    const double tops[] = {240, 225, 240, 240, 1560, 1545, 1560, 1545};
    for (int i = 0; i < kCardbackDesigns; ++i) {
        const CardPicture* design = w->Picture1[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(design->left(), lefts[i]);
        EXPECT_EQ(design->top(), tops[i]);
        EXPECT_EQ(design->width_twips(), 990);
        EXPECT_EQ(design->height_twips(), 1110);
        EXPECT_TRUE(same_pixels(design->picture().toImage(), cardback_design(i)));
    }
    EXPECT_EQ(w->shoe.cell_size(), kShoeCellSize);
    EXPECT_EQ(w->Done->text(), QStringLiteral("OK"));
    EXPECT_TRUE(w->Done->isDefault());
    EXPECT_EQ(w->Cancel->text(), QStringLiteral("Cancel"));
}

// At every table size each design fills its box, drawn from the picture that matches the size:
// the 2x one at 150 % and 200 % when the build has it.
TEST(Cardbacks, EachDesignFillsItsBoxAtEveryTableSize) {
    // The scale is global and outlives the fixture, so it is put back at the end for the tests
    // that follow.
    const double saved = table_scale();
    for (const double scale : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        // Must come before the fixture and the chooser, whose controls are built for the scale in
        // force.
        set_table_scale(scale);
        ChooserFixture f;
        Cardbacks* w = f.open();
        // 150 % also takes the 2x picture, which is then shrunk rather than a 1x picture enlarged.
        const int factor = scale > 1.0 ? 2 : 1;
        for (int i = 0; i < kCardbackDesigns; ++i) {
            SCOPED_TRACE(i);
            CardPicture* design = w->Picture1[static_cast<std::size_t>(i)];
            const QImage source = cardback_design(i, factor);
            EXPECT_EQ(design->picture().size(), source.size());
            // Whichever picture is used, its pixel ratio has to make it cover the same space: the
            // 1x size times the table scale.
            EXPECT_EQ(design->picture().deviceIndependentSize(), QSizeF(kCardbackSize) * scale);
            // What shows inside the black line is the design over the whole box.
            const int b = design->border_pixels();
            const QImage shown =
                design->grab().toImage().copy(design->rect().adjusted(b, b, -b, -b));
            const QImage expected =
                source.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            int far_off = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb a = shown.pixel(x, y), e = expected.pixel(x, y);
                    // Counts a pixel when its red, green and blue differences add up to more than
                    // 160. A difference of 50 in each channel, 150 in all, passes as smoothing; 60
                    // in each, 180 in all, counts.
                    far_off += std::abs(qRed(a) - qRed(e)) + std::abs(qGreen(a) - qGreen(e)) +
                                           std::abs(qBlue(a) - qBlue(e)) >
                                       160
                                   ? 1
                                   : 0;
                }
            // A pixel's shift where a size was rounded, never a part of the box left bare.
            EXPECT_LT(far_off, shown.width() * shown.height() / 10);
        }
    }
    set_table_scale(saved);
}

TEST(Cardbacks, OpeningFramesTheLastConfirmedDesign) {
    // Settings 9 and -1 name no design and fall back to the first one.
    const struct { int setting, framed; } cases[] = {{0, 0}, {5, 5}, {7, 7}, {9, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        ChooserFixture f;
        // Set before open(), which reads it to decide which design gets the frame.
        shared().Cardback = c.setting;
        Cardbacks* w = f.open();
        EXPECT_EQ(w->selected_back, c.framed);
        EXPECT_TRUE(w->box->isVisible());
        EXPECT_EQ(w->box->geometry(),
                  frame_around(w->Picture1[static_cast<std::size_t>(c.framed)]));
        EXPECT_EQ(w->children().indexOf(w->box), 0); // behind every other control
        // The spoken name counts from one, so setting 5 reads "Card back 6, selected". It gives
        // the selection to users who cannot see the frame.
        EXPECT_EQ(w->Picture1[static_cast<std::size_t>(c.framed)]->accessibleName(),
                  QStringLiteral("Card back %1, selected").arg(c.framed + 1));
    }
}

TEST(Cardbacks, ClickingADesignBeepsFramesAndSelectsIt) {
    ChooserFixture f;
    Cardbacks* w = f.open();
    QTest::mouseClick(w->Picture1[6], Qt::LeftButton);
    EXPECT_EQ(f.fx.beeper.beeps, 1);
    EXPECT_EQ(w->selected_back, 6);
    EXPECT_EQ(w->box->geometry(), frame_around(w->Picture1[6]));
    // The same frame in pixels, as a check on the twips arithmetic in frame_around().
    EXPECT_EQ(w->box->geometry(), QRect(w->Picture1[6]->geometry().adjusted(-5, -5, 5, 5)));
    // The design framed at opening must lose its ", selected" when another one takes over.
    EXPECT_EQ(w->Picture1[0]->accessibleName(), QStringLiteral("Card back 1"));
    EXPECT_EQ(shared().Cardback, 0); // nothing kept before OK
}

TEST(Cardbacks, ADesignWithTheFocusIsChosenWithTheSpaceBar) {
    ChooserFixture f;
    Cardbacks* w = f.open();
    // A key press goes to the focused design; one beep and the new selection show that it has the
    // effect of a click.
    w->Picture1[4]->setFocus();
    QTest::keyClick(w->Picture1[4], Qt::Key_Space);
    EXPECT_EQ(w->selected_back, 4);
    EXPECT_EQ(f.fx.beeper.beeps, 1);
}

TEST(Cardbacks, OkReplacesBothFilesAndKeepsTheChoice) {
    ChooserFixture f;
    Cardbacks* w = f.open();
    QTest::mouseClick(w->Picture1[3], Qt::LeftButton);
    QTest::mouseClick(w->Done, Qt::LeftButton);
    // The chooser may be deleted or merely hidden after OK; either counts as closed.
    EXPECT_FALSE(f.chooser && f.chooser->isVisible());
    EXPECT_EQ(shared().Cardback, 3);
    // "cardback.bmp" is replaced, not joined by a second "CARDBACK.BMP".
    EXPECT_EQ(files_named(f.fx.data_dir(), QStringLiteral("cardback.bmp")),
              QStringList{QStringLiteral("cardback.bmp")});
    QImage back, shoe;
    ASSERT_TRUE(back.loadFromData(f.fx.read_file(QStringLiteral("cardback.bmp")), "BMP"));
    ASSERT_TRUE(shoe.loadFromData(f.fx.read_file(QStringLiteral("shoe.bmp")), "BMP"));
    // Compares decoded pixels, not bytes, so the test does not depend on how the BMP was encoded.
    EXPECT_TRUE(same_pixels(back, cardback_design(3)));
    EXPECT_TRUE(same_pixels(shoe, shoe_cell(3)));
}

// The tables draw the 2x and 3x variants at 150 % and 200 %: after OK they show the chosen back
// as the 1x files do, and the build's own pictures, which the fixture links, stay as they were.
TEST(Cardbacks, OkWritesTheVariantsOfTheChosenBackBesideTheFiles) {
    ChooserFixture f;
    // Gives empty bytes when the build has no such file, so the comparison at the end also holds
    // there.
    const auto built = [](const char* name) {
        QFile file(testing::build_data_dir() + QLatin1Char('/') + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Read before OK is pressed: a save that wrote through the link would change this file in the
    // build directory.
    const QByteArray built_shoe = built("shoe@2x.png");
    Cardbacks* w = f.open();
    QTest::mouseClick(w->Picture1[3], Qt::LeftButton);
    QTest::mouseClick(w->Done, Qt::LeftButton);
    for (const int factor : {2, 3}) {
        SCOPED_TRACE(factor);
        const QImage design = cardback_design(3, factor);
        // The width tells whether a real variant came back: it has to be the 1x width times the
        // factor.
        if (design.width() != kCardbackSize.width() * factor)
            continue; // a build without the variants
        const QImage strip = shoe_strip(factor);
        // All measures grow with the factor: at 2x the cell of design 3 starts at y = 354 and is
        // 166 by 118 pixels.
        const QImage cell =
            strip.copy(0, 3 * kShoeCellSize.height() * factor, kShoeCellSize.width() * factor,
                       kShoeCellSize.height() * factor);
        // The loader is given the 1x name together with the factor, as a table would ask for it,
        // and must find the new variant.
        EXPECT_TRUE(same_pixels(load_data_picture(QStringLiteral("cardback.bmp"), factor), design));
        EXPECT_TRUE(same_pixels(load_data_picture(QStringLiteral("shoe.bmp"), factor), cell));
    }
    EXPECT_EQ(built("shoe@2x.png"), built_shoe);
}

// An installed game writes the variants into the player's folder; the installed pictures, here
// the build's linked into the data folder, are neither removed nor written.
TEST(Cardbacks, AnInstalledGameWritesTheVariantsInThePlayersFolderOnly) {
    ChooserFixture f;
    const QString installed = shared().Data_Dir + QStringLiteral("shoe@2x.png");
    // Clears the name first, because QFile::link does not overwrite an existing file.
    QFile::remove(installed);
    ASSERT_TRUE(QFile::link(testing::build_data_dir() + QStringLiteral("/shoe@2x.png"), installed));
    // With a pictures directory apart from Data_Dir, the variants have to go here. The test does
    // not create the folder itself.
    shared().Pictures_Dir = f.fx.data_dir() + QStringLiteral("player/jackvale/");
    Cardbacks* w = f.open();
    QTest::mouseClick(w->Picture1[3], Qt::LeftButton);
    QTest::mouseClick(w->Done, Qt::LeftButton);
    // Still a link, so the save neither removed it nor put a file in its place.
    EXPECT_TRUE(QFileInfo(installed).isSymLink());
    const QImage strip = shoe_strip(2);
    if (strip.width() != kShoeCellSize.width() * 2)
        return; // a build without the variants
    const QImage cell = strip.copy(0, 3 * kShoeCellSize.height() * 2, kShoeCellSize.width() * 2,
                                   kShoeCellSize.height() * 2);
    EXPECT_TRUE(same_pixels(QImage(shared().Pictures_Dir + QStringLiteral("shoe@2x.png")), cell));
}

TEST(Cardbacks, OkWritesTheFilesWhenThereWereNone) {
    ChooserFixture f;
    f.fx.remove_file(QStringLiteral("cardback.bmp"));
    f.fx.remove_file(QStringLiteral("shoe.bmp"));
    Cardbacks* w = f.open();
    w->choose(1);
    // Return reaches OK as the default button, without a click.
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(shared().Cardback, 1);
    // With no existing file whose spelling could be reused, the new one gets the upper-case name.
    EXPECT_EQ(files_named(f.fx.data_dir(), QStringLiteral("cardback.bmp")),
              QStringList{QStringLiteral("CARDBACK.BMP")});
    EXPECT_FALSE(f.fx.read_file(QStringLiteral("shoe.bmp")).isEmpty());
}

TEST(Cardbacks, CancelAndEscapeChangeNothing) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        ChooserFixture f;
        // A setting other than the default and other than the design chosen below, so that both a
        // reset and an unwanted save would show.
        shared().Cardback = 2;
        Cardbacks* w = f.open();
        w->choose(5);
        if (escape)
            QTest::keyClick(w, Qt::Key_Escape);
        else
            QTest::mouseClick(w->Cancel, Qt::LeftButton);
        EXPECT_FALSE(f.chooser && f.chooser->isVisible());
        EXPECT_EQ(shared().Cardback, 2);
        EXPECT_EQ(f.fx.read_file(QStringLiteral("cardback.bmp")), f.old_back);
        EXPECT_EQ(f.fx.read_file(QStringLiteral("shoe.bmp")), f.old_shoe);
    }
}

TEST(Cardbacks, AFailedSaveIsReportedAndLeavesTheOldFilesWhole) {
    // Three ways to make a save fail: a directory in the place of either picture, or no data
    // directory at all.
    enum Block { kBackIsADirectory, kShoeIsADirectory, kNoDataDirectory };
    for (Block block : {kBackIsADirectory, kShoeIsADirectory, kNoDataDirectory}) {
        SCOPED_TRACE(block);
        ChooserFixture f;
        shared().Cardback = 4;
        QString blocked;
        if (block == kBackIsADirectory) {
            f.fx.remove_file(QStringLiteral("cardback.bmp"));
            f.fx.write_file(QStringLiteral("cardback.bmp"), f.old_back);
            // On a file system that tells case apart this directory stands beside the lower-case
            // file. A file cannot replace it, and the old picture next to it must survive.
            QDir(f.fx.data_dir()).mkdir(QStringLiteral("CARDBACK.BMP"));
            blocked = f.fx.data_dir() + QStringLiteral("CARDBACK.BMP");
        } else if (block == kShoeIsADirectory) {
            // Here the back alone could be written. The later check that it still holds the old
            // bytes demands that both files change or neither does.
            f.fx.remove_file(QStringLiteral("shoe.bmp"));
            QDir(f.fx.data_dir()).mkdir(QStringLiteral("shoe.bmp"));
            blocked = f.fx.data_dir() + QStringLiteral("shoe.bmp");
        } else {
            // The trailing slash matters, since file names are appended to Data_Dir directly.
            shared().Data_Dir = f.fx.data_dir() + QStringLiteral("missing/");
            blocked = shared().Data_Dir + QStringLiteral("CARDBACK.BMP");
        }
        Cardbacks* w = f.open();
        w->choose(6);
        QTest::mouseClick(w->Done, Qt::LeftButton);
        // The message has to name the full path that failed, so that the user can find the
        // obstacle.
        EXPECT_TRUE(w->save_error.contains(blocked)) << w->save_error.toStdString();
        EXPECT_TRUE(w->save_error.contains(QStringLiteral("could not be saved")));
        EXPECT_FALSE(f.chooser && f.chooser->isVisible());
        // The setting follows the files: design 6 was not saved, so 4 stays.
        EXPECT_EQ(shared().Cardback, 4);
        EXPECT_EQ(f.fx.read_file(QStringLiteral("cardback.bmp")), f.old_back);
        // In the shoe case a directory took the place of the old file, so there are no bytes to
        // compare.
        if (block != kShoeIsADirectory) {
            EXPECT_EQ(f.fx.read_file(QStringLiteral("shoe.bmp")), f.old_shoe);
        }
        // A failed save must not create the missing data directory as a side effect.
        EXPECT_FALSE(QDir(f.fx.data_dir() + QStringLiteral("missing")).exists());
    }
}

// A felt whose shoe shows the old "shoe.bmp".
struct TableFixture : ChooserFixture {
    // The base fixture has already written "shoe.bmp" by now, which load_shoe() needs. The shoe's
    // box is given in twips: 1245 by 885 is 83 by 59 pixels, one shoe cell.
    TableFixture() {
        table = new QWidget(&owner);
        table->setGeometry(0, 155, 640, 325);
        felt = std::make_unique<CardFelt>(table, 5400, 360, 1245, 885);
        felt->load_shoe();
        owner.resize(640, 480);
        owner.show();
    }
    // The chooser choose_card_back has opened.
    Cardbacks* open_chooser() {
        // choose_card_back() makes its own chooser, so the base fixture's pointer stays null and
        // the window is looked up among the top-level ones. Hidden ones are passed over, as a
        // closed chooser may not be deleted yet.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<Cardbacks*>(w); c && c->isVisible())
                return c;
        return nullptr;
    }
    // Card 0 of the felt is the shoe. A pixel near the middle of the 83 by 59 picture is enough,
    // because the old shoe is one solid colour.
    QColor shoe_colour() const { return felt->card(0)->picture().toImage().pixelColor(40, 30); }
    QWidget* table = nullptr;
    // Destroyed before the base fixture's owner, and so before the table widget it was built on.
    std::unique_ptr<CardFelt> felt;
};

TEST(ChooseCardBack, ReloadsTheShoeOnceTheChooserHasClosed) {
    TableFixture f;
    EXPECT_EQ(f.shoe_colour(), QColor(Qt::magenta));
    // Returns while the chooser is still open, which lets the test click in it afterwards.
    choose_card_back(*f.felt);
    Cardbacks* c = f.open_chooser();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parentWidget(), &f.owner);
    QTest::mouseClick(c->Picture1[2], Qt::LeftButton);
    EXPECT_EQ(f.shoe_colour(), QColor(Qt::magenta)) << "not before the chooser closes";
    QTest::mouseClick(c->Done, Qt::LeftButton);
    EXPECT_EQ(shared().Cardback, 2);
    // The felt now shows cell 2 of the strip, so it has read the new file again after OK.
    EXPECT_TRUE(same_pixels(f.felt->card(0)->picture().toImage(), shoe_cell(2)));
}

TEST(ChooseCardBack, CancelKeepsTheShoe) {
    TableFixture f;
    choose_card_back(*f.felt);
    ASSERT_NE(f.open_chooser(), nullptr);
    QTest::mouseClick(f.open_chooser()->Cancel, Qt::LeftButton);
    EXPECT_EQ(f.shoe_colour(), QColor(Qt::magenta));
    EXPECT_EQ(f.fx.read_file(QStringLiteral("shoe.bmp")), f.old_shoe);
}

TEST(ChooseCardBack, WritingTheSettingsClosesTheChooser) {
    TableFixture f;
    choose_card_back(*f.felt);
    ASSERT_NE(f.open_chooser(), nullptr);
    // Closes the chooser from outside, with neither OK nor Cancel pressed.
    close_tied_windows();
    // Runs whatever the closing has left in the event queue before the windows are looked at.
    QApplication::processEvents();
    EXPECT_EQ(f.open_chooser(), nullptr);
    EXPECT_EQ(f.shoe_colour(), QColor(Qt::magenta));
    // Closing this way counts as a cancel: neither the shoe nor the setting changes.
    EXPECT_EQ(shared().Cardback, 0);
}

} // namespace
} // namespace jkv
