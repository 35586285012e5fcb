// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's building blocks: icon and wave writers, the palette, the announcer's words.
#include "artgen/cues.h"
#include "artgen/image_io.h"
#include "artgen/paint_kit.h"
#include "artgen/quantise.h"

#include <QImageReader>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace artgen;

// Tests the generator's writers by turning a picture or a sound into bytes, then reading header
// fields at their known offsets with le and decoding the whole again to compare it with the
// source. The icon tests share the picture of test_icon. The wave tests send the output of both
// wave writers back through read_wav, so a disagreement between writer and reader shows up as well
// as a wrong header. The palette, announcer and loudness tests call their functions directly on
// small made-up inputs.
quint32 le(const QByteArray& b, qsizetype at, int n) {
    quint32 v = 0;
    // The lowest byte comes first: 2C 01 gives 0x2C + (0x01 << 8) = 300. The uchar cast keeps a
    // byte of 0x80 or more from spreading its sign over the higher bytes.
    for (int i = 0; i < n; ++i)
        v |= quint32(uchar(b[at + i])) << (8 * i);
    return v;
}

// Green changes from row to row, so rows stored upside down can be noticed: row 7 has green 70,
// row 24 has 40. The right half is fully transparent, to exercise the alpha channel and the mask.
QImage test_icon() {
    QImage img(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            img.setPixel(x, y, x < 16 ? qRgba(200, 10 * (y % 20), 30, 255) : qRgba(0, 0, 0, 0));
    return img;
}

// Offsets follow the icon format: a 6-byte header, a 16-byte directory entry from byte 6, then the
// image with its 40-byte bitmap header.
TEST(IconWriter, WritesOneThirtyTwoBitImageWithItsMask) {
    const QByteArray b = ico_bytes(test_icon());
    EXPECT_EQ(le(b, 0, 2), 0u);
    EXPECT_EQ(le(b, 2, 2), 1u);
    EXPECT_EQ(le(b, 4, 2), 1u);
    EXPECT_EQ(uchar(b[6]), 32);
    EXPECT_EQ(uchar(b[7]), 32);
    const quint32 size = le(b, 14, 4), offset = le(b, 18, 4);
    // The one image must end exactly where the file does. This is fatal because the reads below
    // depend on offset.
    ASSERT_EQ(qsizetype(offset + size), b.size());
    EXPECT_EQ(le(b, offset + 4, 4), 32u);
    EXPECT_EQ(le(b, offset + 8, 4), 64u) << "colour and mask rows";
    EXPECT_EQ(le(b, offset + 14, 2), 32u) << "bits per pixel";
    // Bottom-up rows of BGRA: the last row of the file is the picture's top row.
    const qsizetype top_row = offset + 40 + 31 * 32 * 4;
    // Pixel (0, 0) is red 200 and blue 30, so swapped channels would fail here.
    EXPECT_EQ(uchar(b[top_row + 0]), 30);
    EXPECT_EQ(uchar(b[top_row + 2]), 200);
    EXPECT_EQ(uchar(b[top_row + 3]), 255);
    // Pixel 16 is the first transparent one; its alpha is the fourth of its bytes.
    EXPECT_EQ(uchar(b[top_row + 16 * 4 + 3]), 0);
    // The AND mask marks the transparent right half of every row.
    const qsizetype mask = offset + 40 + 32 * 32 * 4;
    // One bit per pixel makes a row of 32 exactly four bytes, with no padding: two for the opaque
    // left half, two for the right, where a set bit means transparent.
    EXPECT_EQ(uchar(b[mask + 0]), 0x00);
    EXPECT_EQ(uchar(b[mask + 1]), 0x00);
    EXPECT_EQ(uchar(b[mask + 2]), 0xFF);
    EXPECT_EQ(uchar(b[mask + 3]), 0xFF);
}

TEST(IconWriter, QtReadsTheIconBack) {
    if (!QImageReader::supportedImageFormats().contains("ico"))
        GTEST_SKIP() << "no ico reader on this machine";
    const QImage back =
        QImage::fromData(ico_bytes(test_icon()), "ICO").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(back.size(), QSize(32, 32));
    // A point off the middle of the height, so that an upside-down picture would give another
    // green.
    EXPECT_EQ(back.pixel(3, 7), test_icon().pixel(3, 7));
    EXPECT_EQ(qAlpha(back.pixel(20, 5)), 0);
}

// A stored PNG reads back pixel for pixel, alpha included, at about its pixels' size: unfiltered
// rows and stored blocks, more than one block for a picture over 64 KB; an opaque picture as
// red, green and blue.
TEST(StoredPng, ReadsBackAsPaintedWithoutCompression) {
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32})
        for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(300, 200)}) {
            SCOPED_TRACE(size.width());
            // Only the ARGB32 picture must keep its alpha; the RGB32 one is expected back without
            // an alpha channel.
            const bool alpha = format == QImage::Format_ARGB32;
            QImage img(size, format);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    img.setPixel(x, y,
                                 qRgba(x * 7 % 256, y * 13 % 256, (x + y) % 256,
                                       (x * y) % 3 == 0 ? 255 : 40 + x % 200));
            const QByteArray png = artgen::stored_png_bytes(img);
            // Each row takes a filter byte and then its pixels: 7 x 3 with alpha is 3 * (1 + 28) =
            // 87 bytes.
            const qsizetype raw = qsizetype(size.height()) * (1 + (alpha ? 4 : 3) * size.width());
            EXPECT_GE(png.size(), raw);
            // A stored block holds at most 65535 bytes and costs 5 more. 300 x 200 with alpha is
            // 240200 raw bytes, hence four blocks and 20 bytes; the 100 covers signature, chunk
            // headers and checksums.
            EXPECT_LT(png.size(), raw + 100 + 5 * (raw / 65535 + 1));
            QImage back;
            ASSERT_TRUE(back.loadFromData(png, "PNG"));
            EXPECT_EQ(back.size(), size);
            EXPECT_EQ(back.hasAlphaChannel(), alpha);
            // The reader may choose another pixel format, so the result is converted before it is
            // compared.
            EXPECT_EQ(back.convertToFormat(format), img);
        }
}

TEST(Palette, KeepsAFewColoursExactlyAndNeverExceedsTheLimit) {
    QImage img(30, 10, QImage::Format_RGB32);
    const QRgb colours[3] = {qRgb(200, 0, 0), qRgb(0, 0, 180), qRgb(250, 250, 250)};
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 30; ++x)
            img.setPixel(x, y, colours[x / 10]);
    // Three colours fit well within 16, so none may be merged or shifted.
    const QVector<QRgb> few = median_cut_palette(img, 16);
    for (QRgb c : colours)
        EXPECT_TRUE(few.contains(c));
    const QImage indexed = to_palette(img, few);
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    // Column 25 lies in the third band, 25 / 10 = 2.
    EXPECT_EQ(indexed.pixel(25, 5), colours[2]);

    // Every column has its own colour, 256 in all, which forces a real reduction to 16.
    QImage ramp(256, 4, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 4; ++y)
            ramp.setPixel(x, y, qRgb(x, 255 - x, (x * 7) % 256));
    EXPECT_LE(median_cut_palette(ramp, 16).size(), 16);
}

TEST(Waves, RoundTripAndResampling) {
    Samples s(2205);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = float(0.5 * std::sin(i * 0.05));
    const QByteArray b = wav_bytes(s);
    // A 44-byte header and two bytes per sample.
    EXPECT_EQ(b.size(), 44 + 2 * 2205);
    const Samples back = read_wav(b);
    ASSERT_EQ(back.size(), s.size());
    // The tolerance is about three steps of a 16-bit sample, room for rounding on the way out and
    // back.
    for (size_t i = 0; i < s.size(); i += 97)
        EXPECT_NEAR(back[i], s[i], 1e-4);

    // A stereo file at 44.1 kHz comes back mono at the cue rate, half as many samples.
    QByteArray stereo = b.left(44);
    // The reverse of le: overwrites n header bytes, lowest first.
    auto put = [&stereo](qsizetype at, quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            stereo[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    // Channels, rate, bytes per frame and data length are replaced; the other header fields keep
    // the mono file's values.
    put(22, 2, 2);
    put(24, 44100, 4);
    put(32, 4, 2);
    const int frames = 4410;
    put(40, frames * 4, 4);
    for (int i = 0; i < frames; ++i)
        for (int ch = 0; ch < 2; ++ch) {
            const qint16 v = qint16(ch == 0 ? 8000 : 16000);
            stereo.append(char(v & 0xFF));
            stereo.append(char((v >> 8) & 0xFF));
        }
    const Samples mono = read_wav(stereo);
    EXPECT_EQ(mono.size(), size_t(frames / 2));
    // The channels must be averaged: (8000 + 16000) / 2 = 12000. Taking one alone would give about
    // 0.24 or 0.49 instead of 0.37.
    EXPECT_NEAR(mono[100], 12000 / 32768.0, 1e-3);
    // After the WAVE mark only four bytes remain, too few for a chunk header; the reader must
    // answer with no samples.
    EXPECT_TRUE(read_wav(QByteArray("RIFF....WAVEjunk")).empty());
}

TEST(Announcer, SaysWhatEachMessageAnnounces) {
    const struct {
        const char* cue;
        const char* words;
    } cases[] = {
        {"17roul", "seventeen"},  {"37roul", "zero"},      {"38roul", "double zero"},
        {"1roul", "one, red"},    {"2roul", "two, black"}, {"bj8", "dealer busts"},
        {"poke2", "royal flush"}, {"slot1", "three bars"}, {"slot10", "two cherries"},
        {"bac1", "tie"},          {"bac2", "banker wins"}, {"bac4", "player wins"},
        {"bj11", "push"},         {"bj12", "insurance"},   {"poke10", "jacks or better"},
    };
    // Compared in lower case and as a part of the text, so capitals and further words do not
    // matter.
    for (const auto& c : cases)
        EXPECT_TRUE(spoken_text(QString::fromLatin1(c.cue))
                        .toLower()
                        .contains(QString::fromLatin1(c.words)))
            << c.cue << " says " << spoken_text(QString::fromLatin1(c.cue)).toStdString();
}

TEST(Announcer, EveryCueIsEitherSpokenOrSynthesised) {
    const QStringList synthesised = {QStringLiteral("theme"),   QStringLiteral("bigcheer"),
                                     QStringLiteral("ooh"),     QStringLiteral("ahh"),
                                     QStringLiteral("pullarm"), QStringLiteral("jingle1"),
                                     QStringLiteral("jingle2"), QStringLiteral("roullete")};
    const QStringList names = cue_names();
    // 82 names; adding or removing a cue means changing this sum.
    EXPECT_EQ(names.size(), 8 + 10 + 38 + 5 + 12 + 9);
    // Holds both ways: a listed cue must have no text, and any other must have some. A new cue
    // without words has to be added to the list above.
    for (const QString& cue : names)
        EXPECT_EQ(spoken_text(cue).isEmpty(), synthesised.contains(cue)) << cue.toStdString();
}

TEST(WaveWriter, ImaAdpcmKeepsTheSoundAtAQuarterOfTheSize) {
    // A rising, falling tone with a click: the coder has to follow both.
    for (const size_t length : {size_t(1), size_t(505), size_t(506), size_t(22050)}) {
        Samples s(length);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = float(0.6 * std::sin(i * (0.02 + i * 1e-6)) * std::sin(i * 0.0003 + 0.2));
        // Only the longest sound gets the click, a jump to 0.95 within one sample.
        if (length > 1000)
            s[1000] = 0.95f;
        const QByteArray adpcm = ima_adpcm_wav_bytes(s);
        EXPECT_EQ(le(adpcm, 20, 2), 0x11u) << "IMA ADPCM";
        EXPECT_EQ(qsizetype(le(adpcm, 4, 4)) + 8, adpcm.size()) << "the RIFF length";
        // Whole blocks only (SDL drops a short one), as many as the samples need.
        const qsizetype data = le(adpcm, 56, 4);
        EXPECT_EQ(QByteArray(adpcm.constData() + 52, 4), QByteArray("data"));
        // A 256-byte block holds 505 samples: the first in its 4-byte header, 504 more at half a
        // byte each. So 505 samples take one block, 506 take two, and 22050 take 44.
        EXPECT_EQ(data, qsizetype((length + 504) / 505 * 256));
        const Samples back = read_wav(adpcm);
        // Filling at the end of the last block must not come back as sound: 506 samples occupy two
        // blocks with room for 1010.
        ASSERT_EQ(back.size(), s.size()) << length;
        double error = 0, power = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            error += (back[i] - s[i]) * (back[i] - s[i]);
            power += s[i] * s[i];
        }
        // Short sounds are left out: the single sample of the shortest is 0, which would make
        // power zero, and headers outweigh any saving.
        if (length > 1000) {
            // At -25 dB the error carries about 1/316 of the signal's energy.
            EXPECT_LT(10 * std::log10(error / power), -25.0) << "signal to noise, dB";
            EXPECT_LT(double(adpcm.size()), wav_bytes(s).size() * 0.27);
        }
        EXPECT_NEAR(back[0], s[0], 1.0 / 32768) << "every block starts exact";
    }
}

TEST(Loudness, MeasuresLevelInDecibelsOfFullScale) {
    Samples loud(22050), quiet(22050);
    for (size_t i = 0; i < loud.size(); ++i) {
        loud[i] = float(0.5 * std::sin(i * 0.1));
        quiet[i] = loud[i] * 0.1f;
    }
    // A sine of amplitude 0.5 has a mean square of 0.5 * 0.5 / 2 = 0.125, about -9 dB.
    EXPECT_NEAR(loudness_db(loud), 10 * std::log10(0.125), 0.2);
    // A tenth of the amplitude is a hundredth of the power, 20 dB less.
    EXPECT_NEAR(loudness_db(loud) - loudness_db(quiet), 20.0, 0.2);
}

} // namespace
