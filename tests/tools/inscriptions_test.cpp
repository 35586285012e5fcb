// SPDX-License-Identifier: GPL-3.0-or-later
// The words the tables' pictures print, in German and French: listed, translated, made to fit,
// and carried by overlays that turn the English pictures into the translated ones.
#include "artgen/felt_texts.h"
#include "artgen/inscriptions.h"
#include "l10n/data_units.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace artgen;

// The path points into the source tree, so the tests check the .ts files kept with the code. A
// file that cannot be read is reported here, yet the function still returns an empty TsFile, and
// the lookups made by the callers then fail as well.
l10n::TsFile translations(const char* language) {
    const QString path =
        QStringLiteral(JKV_SOURCE_DIR "/i18n/jackvale-data_%1.ts").arg(QLatin1String(language));
    QString error;
    const std::optional<l10n::TsFile> ts = l10n::read_ts(path, &error);
    EXPECT_TRUE(ts) << error.toStdString();
    return ts.value_or(l10n::TsFile{});
}

// Both sides of a comparison go through this: RGB32 gives them one format and drops alpha, and a
// ratio of 1 takes the screen scale out, so equality depends on the pixels.
QImage pixels(const QImage& img) {
    QImage out = img.convertToFormat(QImage::Format_RGB32);
    out.setDevicePixelRatio(1);
    return out;
}

TEST(PrintedWords, EveryOneIsTranslatedInGermanAndFrenchWithItsNumbersKept) {
    for (const char* language : {"de", "fr"}) {
        const l10n::TsFile ts = translations(language);
        for (const FeltText& t : felt_texts()) {
            // The picture's name is passed as the message's comment, so the same words on two
            // pictures can have different translations.
            const std::optional<QString> words =
                ts.translation(l10n::kFeltContext, t.text, t.picture);
            ASSERT_TRUE(words) << language << ": " << t.text.toStdString();
            EXPECT_FALSE(words->isEmpty());
            // Checked both ways: a translation may neither lose %1 or 21 nor gain one that the
            // English lacks.
            for (const QString& kept : {QStringLiteral("%1"), QStringLiteral("21")})
                EXPECT_EQ(words->contains(kept), t.text.contains(kept))
                    << language << ": " << words->toStdString();
        }
    }
    // What the pictures print is what the list holds.
    set_print_language(nullptr);
    EXPECT_EQ(printed("SPLIT"), QStringLiteral("SPLIT"));
    const l10n::TsFile de = translations("de");
    // The print language is state shared by the whole program. It goes back to nullptr below,
    // before de leaves scope and before another test prints.
    set_print_language(&de);
    EXPECT_EQ(printed("SPLIT"), QStringLiteral("TEILEN"));
    set_print_language(nullptr);
    // The count is compared with its value just before, since earlier printing in the same run may
    // have raised it.
    const int before = unlisted_printed_texts();
    EXPECT_EQ(printed("NOT ON ANY PICTURE"), QStringLiteral("NOT ON ANY PICTURE"));
    EXPECT_EQ(unlisted_printed_texts(), before + 1);
}

TEST(PrintedWords, AFaceShrinksOnlyUntilTheWordsFitTheirRoom) {
    const QFont face = serif_bold(20);
    // The exact width of TIE at the full size gives the boundary case: room equal to the words'
    // width must not shrink the face.
    const double tie = QFontMetricsF(face).horizontalAdvance(QStringLiteral("TIE"));
    const struct {
        const char* text;
        double room;
        bool smaller;
    } cases[] = {{"TIE", tie, false},
                 {"TIE", tie + 40, false},
                 {"UNENTSCHIEDEN", tie * 2, true},
                 {"UNENTSCHIEDEN", 1000, false}};
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const QFont f = fitted(face, text, c.room);
        EXPECT_EQ(f.pixelSize() < face.pixelSize(), c.smaller) << c.text << " in " << c.room;
        EXPECT_LE(QFontMetricsF(f).horizontalAdvance(text), c.room) << c.text;
        if (c.smaller) {
            // One pixel more would overflow, so the size returned is the largest that fits, not
            // merely one that does.
            QFont larger = f;
            larger.setPixelSize(f.pixelSize() + 1);
            EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(text), c.room) << c.text;
        }
    }
    // English keeps its face even where the room given is smaller than its words.
    set_print_language(nullptr);
    // A room of 1 pixel is too narrow for TIE, so an unchanged size shows that the room is ignored
    // while no language is set.
    EXPECT_EQ(fitted_print(face, "TIE", 1).pixelSize(), face.pixelSize());
}

TEST(PrintedWords, TheDifferingAreasHoldEveryChangedPixelAtEveryFactor) {
    Factors english, translated;
    for (int k = 0; k < 3; ++k) {
        // Index k holds the picture at k + 1 times its size: 60x40, 120x80 and 180x120 here.
        const int f = k + 1;
        english[k] = QImage(QSize(60, 40) * f, QImage::Format_RGB32);
        english[k].fill(Qt::darkGreen);
        translated[k] = english[k];
    }
    // Two words apart, one that only the finest grid shows, and two that nearly touch.
    translated[0].setPixel(5, 5, qRgb(255, 0, 0));
    // Pixel (81, 60) of the double picture lies in cell (40, 30) of the plain one, whose own pixel
    // there is unchanged.
    translated[1].setPixel(2 * 40 + 1, 2 * 30, qRgb(255, 0, 0));
    // At three times the size, (152, 32) falls in cell (50, 10). The next change, at (52, 11), is
    // two columns and one row away, so both belong to one area and four changes give three areas.
    translated[2].setPixel(3 * 50 + 2, 3 * 10 + 2, qRgb(255, 0, 0));
    translated[0].setPixel(52, 11, qRgb(255, 0, 0));
    const std::vector<QRect> areas = differing_areas(english, translated);
    ASSERT_EQ(areas.size(), 3u);
    for (std::size_t i = 0; i < areas.size(); ++i)
        for (std::size_t j = i + 1; j < areas.size(); ++j)
            EXPECT_FALSE(areas[i].intersects(areas[j]));
    for (int k = 0; k < 3; ++k) {
        const int f = k + 1;
        for (int y = 0; y < english[k].height(); ++y)
            for (int x = 0; x < english[k].width(); ++x) {
                const bool inside = std::any_of(areas.begin(), areas.end(), [&](const QRect& r) {
                    // Integer division takes a pixel of a scaled picture back to the plain grid in
                    // which the areas are given, for example 152 / 3 = 50.
                    return r.contains(x / f, y / f);
                });
                if (!inside) {
                    EXPECT_EQ(english[k].pixel(x, y), translated[k].pixel(x, y)) << x << "," << y;
                }
            }
    }
    EXPECT_TRUE(differing_areas(english, english).empty());
}

// The pictures are painted once for both tests that need them: painting is the slow part.
class LanguagePictures : public ::testing::Test {
  protected:
    // GoogleTest runs this once before the first test of the fixture. The German words must be
    // loaded before the German pictures are painted from them.
    static void SetUpTestSuite() {
        english_ = new std::map<QString, Factors>(printing_pictures(nullptr));
        de_ = new l10n::TsFile(translations("de"));
        german_ = new std::map<QString, Factors>(printing_pictures(de_));
    }
    static void TearDownTestSuite() {
        delete english_;
        delete german_;
        delete de_;
    }
    // Static, because each test gets a fixture object of its own while the pictures have to
    // outlast them.
    static std::map<QString, Factors>* english_;
    static std::map<QString, Factors>* german_;
    static l10n::TsFile* de_;
};
std::map<QString, Factors>* LanguagePictures::english_ = nullptr;
std::map<QString, Factors>* LanguagePictures::german_ = nullptr;
l10n::TsFile* LanguagePictures::de_ = nullptr;

TEST_F(LanguagePictures, TheOverlaysMakeTheEnglishPicturesTheGermanOnesAndAreSmall) {
    const std::vector<Overlay> overlays = overlays_between(*english_, *german_);
    std::map<QString, qint64> covered;
    for (const Overlay& o : overlays) {
        // Areas are in the units of the plain picture, so its size is the bound for them.
        const QSize whole = (*english_)[o.picture][0].deviceIndependentSize().toSize();
        EXPECT_TRUE(QRect(QPoint(0, 0), whole).contains(o.area)) << o.file.toStdString();
        // An area of 30x10 needs images of 30x10, 60x20 and 90x30.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(o.images[k].size(), o.area.size() * (k + 1)) << o.file.toStdString();
        covered[o.picture] += qint64(o.area.width()) * o.area.height();
    }
    // A picture without an overlay gets a new entry of 0 from operator[], which fails the check.
    for (const FeltText& t : felt_texts())
        EXPECT_GT(covered[t.picture], 0) << t.picture.toStdString() << " prints no German";
    // The overlays hold a small part of the pictures they go over.
    qint64 all = 0, overlaid = 0;
    for (const auto& [name, pictures] : *english_) {
        const QSize whole = pictures[0].deviceIndependentSize().toSize();
        all += qint64(whole.width()) * whole.height();
        overlaid += covered[name];
        // The match must be exact at all three sizes: a changed pixel outside the overlays would
        // show up here.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(pixels(with_overlays(pictures[k], name, overlays, k)),
                      pixels((*german_)[name][k]))
                << name.toStdString() << " at " << k + 1 << "x";
    }
    EXPECT_LT(overlaid, all / 10);
}

TEST_F(LanguagePictures, TheWrittenOverlaysAndTheirIndexAgree) {
    QTemporaryDir dir;
    const std::vector<Overlay> overlays = overlays_between(*english_, *german_);
    // The de folder does not exist yet in the fresh temporary directory, so write_overlays has to
    // make it.
    ASSERT_EQ(write_overlays(dir.path() + QStringLiteral("/de"), overlays), 0);
    QFile index(dir.path() + QStringLiteral("/de/") + kOverlayIndex);
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_EQ(index.readAll(), overlay_index(overlays));
    for (const Overlay& o : overlays)
        for (int k = 0; k < 3; ++k) {
            const QString name =
                k == 0 ? o.file : o.file.chopped(4) + QStringLiteral("@%1x.png").arg(k + 1);
            const QImage read(dir.path() + QStringLiteral("/de/") + name);
            EXPECT_EQ(pixels(read), pixels(o.images[k])) << name.toStdString();
        }
    // A line's area in twips is the overlay's in pixels.
    const QList<QByteArray> first = overlay_index(overlays).split('\n').value(1).split(' ');
    ASSERT_EQ(first.size(), 6);
    // At 96 dots per inch a pixel is 15 twips, so an x of 10 is written as 150.
    EXPECT_EQ(first[2].toInt(), overlays.front().area.x() * 15);
    EXPECT_EQ(first[5].toInt(), overlays.front().area.height() * 15);
}

} // namespace
