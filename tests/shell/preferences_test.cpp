// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/data_files.h"
#include "shell/preferences.h"
#include "shell/shared_state.h"
#include "shell/twips.h"
#include "support/game_fixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

namespace jkv {
namespace {

TEST(Preferences, TableSizeIsReadFromItsLineAndOnlyWhenItIsASizeATableCanTake) {
    const struct {
        const char* text;
        std::optional<double> scale;
    } cases[] = {
        {"table size = 150 %\n", 1.5},
        {"table size=200%\r\n", 2.0},
        {"something else = 3\ntable size = 100 %\n", 1.0},
        {"table size = 125 %", 1.25},  // a size kept by hand between the menu's
        {"table size = 130 %\n", 1.3}, // a window dragged larger
        {"table size = 300 %\n", 3.0}, // the largest a window can give
        {"table size = 310 %\n", std::nullopt},
        {"table size = 50 %\n", std::nullopt},
        {"table size = big\n", std::nullopt},
        {"table size = 150 % %\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_preferences(c.text).table_scale, c.scale) << c.text;
}

TEST(Preferences, AWrittenSizeReadsBack) {
    for (const double scale : kTableScales) {
        const std::string text = format_preferences(Preferences{scale});
        // The comparison is exact, so a scale that lost digits when written as a percentage would
        // fail here.
        EXPECT_EQ(parse_preferences(text).table_scale, scale) << text;
    }
    // With no size chosen nothing is written, which matches the empty text that parses to no size
    // above.
    EXPECT_EQ(format_preferences(Preferences{}), "");
}

// The result never falls below 1.0, even on 640x480, and stays at 2.0 on 3840x2100, which has room
// for more.
TEST(Preferences, TheFirstSizeIsTheLargestThatFitsComfortably) {
    const struct {
        QSize screen;
        double scale;
    } cases[] = {
        {{800, 600}, 1.0},   {{1366, 728}, 1.0}, // a small laptop: nothing larger fits
        {{1920, 1040}, 1.5}, {{2560, 1400}, 2.0}, {{3840, 2100}, 2.0}, {{640, 480}, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitting_table_scale(c.screen), c.scale)
            << c.screen.width() << "x" << c.screen.height();
}

TEST(Preferences, LiveBesideTheSettingsFile) {
    testing::GameFixture fx(false);
    // Compared as QDir because data_dir() ends in a separator, which would matter in a plain
    // string comparison.
    EXPECT_EQ(QDir(preferences_folder()), QDir(fx.data_dir()));
    ASSERT_TRUE(write_preferences(Preferences{2.0}, nullptr));
    EXPECT_TRUE(QFile::exists(fx.data_dir() + QStringLiteral("jackvale.prefs")));
    EXPECT_EQ(read_preferences().table_scale, 2.0);
    // An unusable value in a real file reads as no size, and the 2.0 written before must not
    // linger.
    fx.write_file(QStringLiteral("jackvale.prefs"), "table size = lots\n");
    EXPECT_EQ(read_preferences().table_scale, std::nullopt);
}

// The preferences file is only ever an ordinary file of the program's: what a link leads to is
// written only when it is one, and a FIFO, a device, a folder or a link to nothing stays as it was.
TEST(Preferences, AreWrittenOnlyOverAnOrdinaryFile) {
    testing::GameFixture fx(false);
    QTemporaryDir elsewhere;
    const QString prefs = fx.data_dir() + QStringLiteral("jackvale.prefs");
    const QString fifo = elsewhere.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(elsewhere.path()).mkdir("folder");
    struct Case {
        const char* what;
        QString target; // what the link leads to
    } refused[] = {
        {"a FIFO", fifo},
        {"a character device", QStringLiteral("/dev/null")},
        {"a folder", elsewhere.filePath("folder")},
        {"nothing", elsewhere.filePath("missing")},
    };
    for (const Case& c : refused) {
        QFile::remove(prefs);
        ASSERT_TRUE(QFile::link(c.target, prefs)) << c.what;
        QString error;
        EXPECT_FALSE(write_preferences(Preferences{2.0}, &error)) << c.what;
        EXPECT_TRUE(error.contains(prefs)) << c.what << ": " << error.toStdString();
        EXPECT_TRUE(QFileInfo(prefs).isSymLink()) << c.what;
        EXPECT_EQ(QFileInfo(prefs).symLinkTarget(), c.target) << c.what;
    }
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("missing")));
    struct stat st {};
    EXPECT_TRUE(::stat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));

    // A link to an ordinary file is written through and stays a link.
    const QString kept = elsewhere.filePath("kept.prefs");
    QFile(kept).open(QIODevice::WriteOnly);
    QFile::remove(prefs);
    ASSERT_TRUE(QFile::link(kept, prefs));
    ASSERT_TRUE(write_preferences(Preferences{1.5}, nullptr));
    EXPECT_TRUE(QFileInfo(prefs).isSymLink());
    EXPECT_EQ(read_preferences().table_scale, 1.5);
}

// A small picture file and its variants: which one a density loads.
class PictureVariants : public ::testing::Test {
  protected:
    testing::GameFixture fx{false};
    // QImage::save picks the format from the extension in name. A failed ASSERT here leaves only
    // this helper, not the test that called it.
    void write(const QString& name, QSize size, QColor colour) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(fx.data_dir() + name));
    }
};

TEST_F(PictureVariants, TheDensityPicksTheVariantAndItsRatioKeepsTheSize) {
    // The 1x file is written first because a variant older than it would be passed over.
    write(QStringLiteral("felt.bmp"), {10, 6}, Qt::red);
    write(QStringLiteral("felt@2x.png"), {20, 12}, Qt::green);
    write(QStringLiteral("felt@3x.png"), {30, 18}, Qt::blue);
    const struct {
        double density;
        QRgb colour;
    } cases[] = {{1.0, qRgb(255, 0, 0)}, {1.25, qRgb(0, 255, 0)}, {1.5, qRgb(0, 255, 0)},
                 {2.0, qRgb(0, 255, 0)}, {2.5, qRgb(0, 0, 255)},  {4.0, qRgb(0, 0, 255)}};
    for (const auto& c : cases) {
        const QImage img = load_data_picture(QStringLiteral("felt.bmp"), c.density);
        EXPECT_EQ(img.pixel(0, 0), c.colour) << c.density;
        EXPECT_EQ(img.deviceIndependentSize(), QSizeF(10, 6)) << c.density;
    }
}

TEST_F(PictureVariants, AVariantThatNoLongerMatchesItsFileIsPassedOver) {
    write(QStringLiteral("felt@2x.png"), {20, 12}, Qt::green);
    // Three times the 10x6 file would be 30 wide, so the 32 makes this variant a mismatch.
    write(QStringLiteral("felt@3x.png"), {32, 18}, Qt::blue); // not three times the size
    write(QStringLiteral("felt.bmp"), {10, 6}, Qt::red);      // replaced after the 2x was made
    QFile variant(fx.data_dir() + QStringLiteral("felt@2x.png"));
    ASSERT_TRUE(variant.open(QIODevice::ReadWrite));
    // Putting the time back an hour makes the variant plainly older than felt.bmp, however coarse
    // the file times are. The file must be open for its time to be set.
    ASSERT_TRUE(variant.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                    QFileDevice::FileModificationTime));
    variant.close();
    // At density 3.0 the mismatched 3x is refused and the outdated 2x is not taken in its place,
    // which leaves the red 1x file.
    EXPECT_EQ(load_data_picture(QStringLiteral("felt.bmp"), 3.0).pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(load_data_picture(QStringLiteral("felt.bmp"), 2.0).pixel(0, 0), qRgb(255, 0, 0));
    // A variant without its 1x file still serves.
    write(QStringLiteral("sign@2x.png"), {8, 8}, Qt::green);
    EXPECT_EQ(load_data_picture(QStringLiteral("sign.bmp"), 2.0).pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_TRUE(load_data_picture(QStringLiteral("none.bmp"), 2.0).isNull());
}

// Pictures are read in the format their extension names; one in another format is still read.
TEST_F(PictureVariants, APictureInAnotherFormatThanItsExtensionSaysIsStillRead) {
    QImage png(QSize(4, 2), QImage::Format_RGB32);
    png.fill(Qt::green);
    // The explicit "PNG" overrides the extension, giving PNG data under a .bmp name.
    ASSERT_TRUE(png.save(fx.data_dir() + QStringLiteral("felt.bmp"), "PNG"));
    write(QStringLiteral("plain.bmp"), {3, 5}, Qt::red);
    fx.write_file(QStringLiteral("junk.bmp"), QByteArray(200, 'x'));
    const struct {
        const char* name;
        QSize size;
        QRgb colour;
    } cases[] = {{"felt.bmp", {4, 2}, qRgb(0, 255, 0)}, {"plain.bmp", {3, 5}, qRgb(255, 0, 0)}};
    for (const auto& c : cases) {
        const QString path = fx.data_dir() + QLatin1String(c.name);
        EXPECT_EQ(picture_file_size(path), c.size) << c.name;
        const QImage img = read_picture_file(path);
        EXPECT_EQ(img.size(), c.size) << c.name;
        EXPECT_EQ(img.pixel(0, 0), c.colour) << c.name;
        EXPECT_EQ(load_data_picture(QLatin1String(c.name), 1.0).pixel(0, 0), c.colour) << c.name;
    }
    // Undecodable bytes and an absent file are reported alike: an invalid size and a null image.
    for (const char* unreadable : {"junk.bmp", "none.bmp"}) {
        const QString path = fx.data_dir() + QLatin1String(unreadable);
        EXPECT_FALSE(picture_file_size(path).isValid()) << unreadable;
        EXPECT_TRUE(read_picture_file(path).isNull()) << unreadable;
    }
}

// A window being built takes the pictures read ahead for it, once; the rest is let go.
TEST_F(PictureVariants, APictureReadAheadIsTakenOnceAndWhatIsLeftIsLetGo) {
    write(QStringLiteral("felt.bmp"), {10, 6}, Qt::red);
    // sign.bmp does not exist yet, so reading ahead must cope with a missing name.
    read_pictures_ahead({QStringLiteral("felt.bmp"), QStringLiteral("sign.bmp")});
    const QImage taken = load_data_picture(QStringLiteral("felt.bmp"));
    EXPECT_EQ(taken.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(taken.devicePixelRatio(),
              load_data_picture(QStringLiteral("felt.bmp"), picture_density()).devicePixelRatio());
    // Taken once: the next load reads the file as it is now.
    write(QStringLiteral("felt.bmp"), {10, 6}, Qt::green);
    // No events have run since reading ahead, so green here shows that taking the picture used it
    // up.
    EXPECT_EQ(load_data_picture(QStringLiteral("felt.bmp")).pixel(0, 0), qRgb(0, 255, 0));
    // Missing when read ahead, made since, not taken by the next turn of the event loop: read
    // as it is now.
    QCoreApplication::processEvents();
    write(QStringLiteral("sign.bmp"), {4, 4}, Qt::blue);
    EXPECT_EQ(load_data_picture(QStringLiteral("sign.bmp")).pixel(0, 0), qRgb(0, 0, 255));
}

TEST_F(PictureVariants, AtALargerTableSizeThe1xFileIsShownLarger) {
    const double saved = table_scale();
    // The scale is global to the process, so the old one is put back at the end. The checks
    // between are EXPECTs, which let the test run on to that line.
    set_table_scale(2.0);
    write(QStringLiteral("felt.bmp"), {10, 6}, Qt::red);
    const QImage img = load_data_picture(QStringLiteral("felt.bmp"), 2.0);
    EXPECT_EQ(img.size(), QSize(10, 6));
    // The pixels stay 10x6 and the ratio becomes 0.5, which makes the shown size 20x12.
    EXPECT_EQ(img.deviceIndependentSize(), QSizeF(20, 12));
    set_table_scale(saved);
}

// A picture that prints words, and the data language's overlays of them in de/.
class PrintedWords : public PictureVariants {
  protected:
    void SetUp() override {
        saved_locale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        write(QStringLiteral("felt.bmp"), {40, 30}, Qt::darkGreen);
        write(QStringLiteral("felt@2x.png"), {80, 60}, Qt::darkGreen);
        write(QStringLiteral("felt@3x.png"), {120, 90}, Qt::darkGreen);
        ASSERT_TRUE(QDir(fx.data_dir()).mkpath(QStringLiteral("De")));
        // Two areas, in twips: 10,10 10x5 and 20,20 5x5 pixels at 1x.
        index(QStringLiteral("# picture overlay left top width height (twips)\n"
                             "felt.bmp felt-1.png 150 150 150 75\n"
                             "FELT.BMP felt-2.png 300 300 75 75\n"
                             "sign.bmp sign-1.png 0 0 15 15\n"));
        for (int f = 1; f <= 3; ++f) {
            overlay(picture_variant_name(QStringLiteral("felt-1.png"), f), QSize(10, 5) * f,
                    Qt::red);
            overlay(picture_variant_name(QStringLiteral("Felt-2.PNG"), f), QSize(5, 5) * f,
                    Qt::blue);
        }
    }
    void TearDown() override { QLocale::setDefault(saved_locale_); }
    void index(const QString& text) {
        QFile f(fx.data_dir() + QStringLiteral("De/INSCRIPTIONS.IDX"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    void overlay(const QString& name, QSize size, QColor colour) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(fx.data_dir() + QStringLiteral("De/") + name));
    }
    // Which pixels (in 1x pixels, sampled at each one's middle) are red, blue or the felt.
    static QString map(const QImage& img) {
        const int f = picture_factor(img);
        QString out;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const QRgb c = img.pixel(x * f + f / 2, y * f + f / 2);
                out += c == qRgb(255, 0, 0) ? u'r' : c == qRgb(0, 0, 255) ? u'b' : u'.';
            }
        return out;
    }
    static QString expected_map(bool printed) {
        QString out;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                out += printed && x >= 10 && x < 20 && y >= 10 && y < 15   ? u'r'
                       : printed && x >= 20 && x < 25 && y >= 20 && y < 25 ? u'b'
                                                                           : u'.';
        return out;
    }
    QLocale saved_locale_;
};

TEST_F(PrintedWords, TheLanguagesOverlaysCoverTheirAreasAtEveryFactor) {
    for (double density : {1.0, 2.0, 3.0}) {
        const QImage img = load_data_picture(QStringLiteral("felt.bmp"), density);
        EXPECT_EQ(picture_factor(img), int(density));
        EXPECT_EQ(map(img), expected_map(true)) << density;
        EXPECT_EQ(img.deviceIndependentSize(), QSizeF(40, 30)) << density;
    }
}

TEST_F(PrintedWords, EnglishAndALanguageWithoutOverlaysShowThePictureAsItIs) {
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::French, QLocale::France), QLocale::c()}) {
        QLocale::setDefault(locale);
        for (double density : {1.0, 2.0, 3.0})
            EXPECT_EQ(map(load_data_picture(QStringLiteral("felt.bmp"), density)),
                      expected_map(false))
                << locale.name().toStdString() << " " << density;
    }
}

TEST_F(PrintedWords, AMissingOrMisfittingOverlayLeavesThatPictureInEnglish) {
    // Only the 2x variant of one overlay is gone: 1x and 3x still print the language's words.
    ASSERT_TRUE(QFile::remove(fx.data_dir() + QStringLiteral("De/Felt-2@2x.png")));
    EXPECT_EQ(map(load_data_picture(QStringLiteral("felt.bmp"), 1.0)), expected_map(true));
    EXPECT_EQ(map(load_data_picture(QStringLiteral("felt.bmp"), 2.0)), expected_map(false));
    EXPECT_EQ(map(load_data_picture(QStringLiteral("felt.bmp"), 3.0)), expected_map(true));
    // An overlay of another size than its area, or an area outside the picture.
    overlay(QStringLiteral("felt-1@3x.png"), {31, 15}, Qt::red);
    EXPECT_EQ(map(load_data_picture(QStringLiteral("felt.bmp"), 3.0)), expected_map(false));
    index(QStringLiteral("felt.bmp felt-1.png 150 150 150 75\n"
                         "felt.bmp felt-2.png 600 450 75 75\n"));
    EXPECT_EQ(map(load_data_picture(QStringLiteral("felt.bmp"), 1.0)), expected_map(false));
    // A picture the index does not name, and one whose overlay is missing at every factor.
    write(QStringLiteral("sign.bmp"), {4, 4}, Qt::green);
    EXPECT_EQ(load_data_picture(QStringLiteral("sign.bmp"), 1.0).pixel(0, 0), qRgb(0, 255, 0));
}

} // namespace
} // namespace jkv
