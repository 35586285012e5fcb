// SPDX-License-Identifier: GPL-3.0-or-later
// Paints every picture and synthesises every cue of the casino into the build's folders.
//
//   jkv_artgen --data DIR --art DIR [--espeak PATH] [--only NAME...] [--preview NAME SCALE]
//
// --data receives the pictures and cues the windows load, --art the card-back designs and the
// contact sheet. --espeak names the speech program (the cues fall back to tones without it).
//
//   jkv_artgen --data DIR --spoken-in LANG VOICE --texts FILE.ts [--espeak PATH]
//
// voices only the spoken cues, in the words of the translation file, into DIR/LANG.
//
//   jkv_artgen --data DIR --printed-in LANG --texts FILE.ts
//
// writes into DIR/LANG the small pictures that carry the translation's words over the English
// ones printed on the tables' pictures, at 1x, 2x and 3x, and their index.

#include "command_line.h"
#include "cues.h"
#include "families.h"
#include "image_io.h"
#include "inscriptions.h"
#include "l10n/data_units.h"
#include "l10n/ts_file.h"
#include "mockups.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>

using namespace artgen;

namespace {

QImage checker(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, ((x / 6 + y / 6) % 2) ? qRgb(200, 200, 200) : qRgb(150, 150, 150));
    return img;
}

QImage contact_sheet(const Pictures& all) {
    const int width = 1500, gap = 14, caption = 16;
    struct Placed {
        const Picture* pic;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = gap, y = gap, row_h = 0;
    for (const Picture& pic : all) {
        const QSize s = pic.image.size();
        if (x + s.width() + gap > width && x > gap) {
            x = gap;
            y += row_h + caption + gap;
            row_h = 0;
        }
        placed.push_back({&pic, QPoint(x, y + caption)});
        x += std::max(s.width(), 90) + gap;
        row_h = std::max(row_h, s.height());
    }
    const int height = y + row_h + caption + gap;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(58, 58, 64));
    QPainter p(&sheet);
    p.setFont(font(QStringLiteral("Liberation Sans"), 11));
    for (const Placed& pl : placed) {
        const QImage img = stored_image(*pl.pic);
        if (img.hasAlphaChannel())
            p.drawImage(pl.at, checker(img.width(), img.height()));
        p.drawImage(pl.at, img);
        p.setPen(QColor(230, 230, 230));
        p.drawText(pl.at + QPoint(0, -4), pl.pic->name);
    }
    p.end();
    return sheet;
}

// The pictures come at 1x, 2x and 3x.
constexpr int kLargestFactor = 3;

// "Cards@2x.png" for "Cards.bmp" at factor 2, as Qt names high-resolution variants.
QString variant_name(const QString& name, int factor) {
    if (factor == 1)
        return name;
    return name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@%1x.png").arg(factor);
}

// A variant is a PNG whatever its 1x file is, holding the same pixels the 1x format keeps.
Picture as_variant(const Picture& pic) {
    Picture png = pic;
    png.image = stored_image(pic);
    png.format = Format::Png;
    return png;
}

// The words of every spoken cue in the translation file's language (its context "cues", each
// message's comment naming the cue); an untranslated cue is left out.
int write_language_cues(const QString& dir, const QString& voice, const QString& ts_path,
                        const QString& espeak) {
    QString error;
    const std::optional<l10n::TsFile> ts = l10n::read_ts(ts_path, &error);
    if (!ts || voice.isEmpty()) {
        std::fprintf(stderr, "jkv_artgen: cannot read the cue texts %s: %s\n", qPrintable(ts_path),
                     qPrintable(error));
        return 1;
    }
    std::map<QString, QString> texts;
    for (const QString& cue : spoken_cue_names())
        if (const auto words = ts->translation(l10n::kCueContext, spoken_text(cue), cue))
            texts[cue] = *words;
    QElapsedTimer timer;
    timer.start();
    const int failures = write_spoken_cues(dir, espeak, voice, texts);
    std::printf("jkv_artgen: %zu cues in %s in %lld ms\n", texts.size(), qPrintable(voice),
                static_cast<long long>(timer.elapsed()));
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString data_dir = arg_after(args, QStringLiteral("--data"));
    const QString art_dir = arg_after(args, QStringLiteral("--art"));
    const QString espeak = arg_after(args, QStringLiteral("--espeak"));
    // --spoken-in LANG VOICE --texts FILE.ts: only the spoken cues of that language, into DIR/LANG.
    const QString language = arg_after(args, QStringLiteral("--spoken-in"));
    if (!language.isEmpty() && !data_dir.isEmpty())
        return write_language_cues(data_dir + QLatin1Char('/') + language,
                                   arg_after(args, language),
                                   arg_after(args, QStringLiteral("--texts")), espeak);
    if (const QString printed_in = arg_after(args, QStringLiteral("--printed-in"));
        !printed_in.isEmpty() && !data_dir.isEmpty()) {
        const QString ts_path = arg_after(args, QStringLiteral("--texts"));
        QString error;
        const std::optional<l10n::TsFile> ts = l10n::read_ts(ts_path, &error);
        if (!ts) {
            std::fprintf(stderr, "jkv_artgen: cannot read the printed texts %s: %s\n",
                         qPrintable(ts_path), qPrintable(error));
            return 1;
        }
        const int failures = write_language_overlays(data_dir + QLatin1Char('/') + printed_in, *ts);
        return failures == 0 && unlisted_printed_texts() == 0 ? 0 : 1;
    }
    if (data_dir.isEmpty() || art_dir.isEmpty()) {
        std::fprintf(stderr, "usage: jkv_artgen --data DIR --art DIR [--espeak PATH]\n");
        return 2;
    }
    const QString backs_dir = art_dir + QStringLiteral("/cardbacks");
    QDir().mkpath(data_dir);
    QDir().mkpath(backs_dir);

    QElapsedTimer timer;
    timer.start();
    const std::vector<std::function<Pictures()>> families = {
        paint_welcome,  paint_chips, paint_cards, paint_slots,
        paint_roulette, paint_felts, paint_backs};
    const auto paint_all = [&families](int factor) {
        set_paint_factor(factor);
        Pictures pictures;
        for (const auto& family : families)
            for (Picture& pic : family())
                pictures.push_back(std::move(pic));
        set_paint_factor(1);
        return pictures;
    };

    int failures = 0;
    Pictures all;
    // Every factor is painted afresh from the same painters; the larger files are written after
    // the 1x ones, so that none is older than the file it goes with.
    for (int factor = 1; factor <= kLargestFactor; ++factor) {
        Pictures painted = paint_all(factor);
        for (const Picture& pic : painted) {
            const QString dir = pic.folder == Folder::Data ? data_dir : backs_dir;
            const QString name = variant_name(pic.name, factor);
            // The variants are stored unfiltered and without compression: inflating them was most
            // of the cost of starting at a larger size.
            if (!write_picture(factor == 1 ? pic : as_variant(pic), dir + QLatin1Char('/') + name,
                               factor > 1)) {
                std::fprintf(stderr, "jkv_artgen: cannot write %s\n", qPrintable(name));
                ++failures;
            }
        }
        if (factor == 1)
            all = std::move(painted);
    }
    if (!contact_sheet(all).save(art_dir + QStringLiteral("/contact_sheet.png")))
        ++failures;
    // A printed text missing from felt_texts() would stay English in every language.
    if (unlisted_printed_texts() > 0) {
        std::fprintf(stderr, "jkv_artgen: %d printed texts are not listed for translation\n",
                     unlisted_printed_texts());
        ++failures;
    }
    const qint64 picture_ms = timer.restart();

    // --preview NAME[,NAME...] SCALE: the named pictures side by side, enlarged, for a close look.
    const QString preview = arg_after(args, QStringLiteral("--preview"));
    if (!preview.isEmpty()) {
        const int scale = std::max(1, arg_after(args, preview).toInt());
        std::vector<QImage> chosen;
        int w = 0, h = 0;
        for (const QString& name : preview.split(QLatin1Char(',')))
            for (const Picture& pic : all)
                if (pic.name == name) {
                    const QImage img = stored_image(pic);
                    chosen.push_back(img.scaled(img.width() * scale, img.height() * scale));
                    w += chosen.back().width() + 8;
                    h = std::max(h, chosen.back().height());
                }
        QImage sheet(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
        sheet.fill(QColor(90, 90, 96));
        QPainter p(&sheet);
        int x = 0;
        for (const QImage& img : chosen) {
            p.drawImage(x, 0, img);
            x += img.width() + 8;
        }
        p.end();
        sheet.save(art_dir + QStringLiteral("/preview.png"));
    }

    if (args.contains(QStringLiteral("--mockups")))
        for (const auto& [name, img] : mockups(all))
            img.save(art_dir + QLatin1Char('/') + name);

    if (!args.contains(QStringLiteral("--no-cues")))
        failures += write_cues(data_dir, espeak);
    std::printf("jkv_artgen: %zu pictures in %lld ms, cues in %lld ms\n", all.size(),
                static_cast<long long>(picture_ms), static_cast<long long>(timer.elapsed()));
    return failures == 0 ? 0 : 1;
}
