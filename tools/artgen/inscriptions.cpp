// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/inscriptions.h"

#include "artgen/felt_texts.h"
#include "families.h"
#include "image_io.h"
#include "l10n/data_units.h"
#include "shell/twips.h"

#include <QDir>
#include <QFontMetricsF>
#include <QSaveFile>

#include <atomic>
#include <deque>
#include <functional>
#include <map>

namespace artgen {

namespace {

// Supplies the words painters print in the chosen language and cuts out the parts of the pictures
// that a translation changes. The painters call printed(), which reads the language from this
// shared pointer, so it must be set before painting and stay put until painting ends.
// printing_pictures() paints one language at three sizes, overlays_between() compares two such
// sets, and the resulting pieces are written with an index or laid back over a picture.
const l10n::TsFile* g_print_language = nullptr;
// Counts calls, not different texts: one unlisted text painted at three sizes adds three.
std::atomic<int> g_unlisted{0};

} // namespace

// Only the pointer is kept, so the translations must outlive their use here. Null means English.
void set_print_language(const l10n::TsFile* ts) {
    g_print_language = ts;
}

QString printed(const char* english) {
    const QString text = QString::fromUtf8(english);
    const QString picture = felt_text_picture(text);
    // An unlisted text stays English in any language, and the count is what makes it noticeable.
    if (picture.isEmpty()) {
        ++g_unlisted;
        return text;
    }
    if (!g_print_language)
        return text;
    // The picture's name goes along as the comment that tells equal texts apart. Words without a
    // translation fall back to English.
    return g_print_language->translation(l10n::kFeltContext, text, picture).value_or(text);
}

int unlisted_printed_texts() {
    return g_unlisted;
}

// Shrinks a pixel at a time and stops at 4, so very long text can still be wider than the room.
// The font must be sized in pixels; one sized in points reports -1 and comes back unchanged.
QFont fitted(QFont f, const QString& text, double room) {
    while (f.pixelSize() > 4 && QFontMetricsF(f).horizontalAdvance(text) > room)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

QFont fitted_print(const QFont& f, const char* english, double room) {
    // English is never shrunk, because the room grows to its width at full size. With a room of
    // 156, English 140 wide leaves a translation 156, and English 170 wide leaves it 170. A room
    // of 0 holds the translation to the English length.
    const double needed = QFontMetricsF(f).horizontalAdvance(QString::fromUtf8(english));
    return fitted(f, printed(english), std::max(room, needed));
}

// Gives rectangles in pixels of the smallest size, none when the sets are equal. Both sets must
// have the same dimensions at each size, as the first set's width and height also bound the reads
// from the second.
std::vector<QRect> differing_areas(const Factors& english, const Factors& translated) {
    const QSize size = english[0].size();
    const int w = size.width(), h = size.height();
    std::vector<char> mask(std::size_t(w) * h, 0);
    // A difference at any of the three sizes marks the small pixel it falls in: (100, 50) at
    // triple size marks (33, 16). Thin strokes that show only when enlarged are thus covered too.
    for (int k = 0; k < 3; ++k) {
        const int f = k + 1;
        const QImage a = english[k].convertToFormat(QImage::Format_ARGB32);
        const QImage b = translated[k].convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < a.height(); ++y) {
            const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                if (ra[x] != rb[x])
                    mask[std::size_t(y / f) * w + std::size_t(x / f)] = 1;
        }
    }
    // Each group of differing pixels that lie a few pixels apart at most (a word's letters, the
    // words of a line) gives one rectangle.
    const int reach = 6;
    std::vector<char> seen(mask.size(), 0);
    std::vector<QRect> areas;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (!mask[std::size_t(y0) * w + x0] || seen[std::size_t(y0) * w + x0])
                continue;
            QRect box(x0, y0, 1, 1);
            std::deque<QPoint> todo{QPoint(x0, y0)};
            // Marked when queued rather than when taken out, so that no pixel enters the queue
            // twice.
            seen[std::size_t(y0) * w + x0] = 1;
            while (!todo.empty()) {
                const QPoint at = todo.front();
                todo.pop_front();
                box |= QRect(at, QSize(1, 1));
                // Pixels join when they are at most 6 apart in both directions: columns 10 and 16
                // do, 10 and 17 do not.
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx) {
                        const int x = at.x() + dx, y = at.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h)
                            continue;
                        const std::size_t i = std::size_t(y) * w + x;
                        if (mask[i] && !seen[i]) {
                            seen[i] = 1;
                            todo.push_back(QPoint(x, y));
                        }
                    }
            }
            // One pixel of margin, cut off at the picture's border so that the later copy stays
            // inside it.
            areas.push_back(box.adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), size));
        }
    // Rectangles that overlap become one, until none does.
    for (bool merged = true; merged;) {
        // Separate groups can still have overlapping boxes, as words set on an arc may. A merged
        // box may reach one already passed over, so the search starts again; each merge removes a
        // box, which ends the loop.
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j)
                if (areas[i].intersects(areas[j])) {
                    areas[i] |= areas[j];
                    areas.erase(areas.begin() + std::ptrdiff_t(j));
                    merged = true;
                }
    }
    return areas;
}

std::map<QString, Factors> printing_pictures(const l10n::TsFile* ts) {
    std::map<QString, bool> prints;
    for (const FeltText& t : felt_texts())
        prints[t.picture] = true;
    // A picture named in felt_texts() must come from a family in this list, or it gets no
    // overlays.
    const std::vector<std::function<Pictures()>> families = {paint_slots, paint_roulette,
                                                             paint_felts};
    std::map<QString, Factors> out;
    set_print_language(ts);
    for (int factor = 1; factor <= 3; ++factor) {
        set_paint_factor(factor);
        for (const auto& family : families)
            for (const Picture& pic : family())
                if (prints.count(pic.name))
                    out[pic.name][std::size_t(factor - 1)] = stored_image(pic);
    }
    // Both settings are shared with other painting, so they go back to single size and English,
    // whatever the caller had set.
    set_paint_factor(1);
    set_print_language(nullptr);
    return out;
}

std::vector<Overlay> overlays_between(const std::map<QString, Factors>& english,
                                      const std::map<QString, Factors>& translated) {
    std::vector<Overlay> overlays;
    for (const auto& [name, pictures] : english) {
        const auto words = translated.find(name);
        if (words == translated.end())
            continue;
        // Pieces are numbered from 1 within a picture: baccarat_felt.bmp gives
        // baccarat_felt-1.png, then baccarat_felt-2.png.
        const QString base = name.left(name.lastIndexOf(QLatin1Char('.')));
        int n = 0;
        for (const QRect& area : differing_areas(pictures, words->second)) {
            Overlay o{name, QStringLiteral("%1-%2.png").arg(base).arg(++n), area, {}};
            // The same area is cut at each size: 30 x 8 at (10, 20) becomes 90 x 24 at (30, 60) in
            // the triple one.
            for (int k = 0; k < 3; ++k) {
                const int f = k + 1;
                o.images[std::size_t(k)] = words->second[std::size_t(k)].copy(
                    area.x() * f, area.y() * f, area.width() * f, area.height() * f);
            }
            overlays.push_back(std::move(o));
        }
    }
    return overlays;
}

std::vector<Overlay> language_overlays(const l10n::TsFile& ts) {
    // Each call sets its own language and clears it afterwards, so the order in which the two run
    // does not matter.
    return overlays_between(printing_pictures(nullptr), printing_pictures(&ts));
}

QImage with_overlays(QImage picture, const QString& name, const std::vector<Overlay>& overlays,
                     int k) {
    // In the files' own pixels, as the program reads them.
    picture.setDevicePixelRatio(1);
    QPainter p(&picture);
    // The piece replaces the pixels beneath it instead of blending with them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const int f = k + 1;
    for (const Overlay& o : overlays)
        if (o.picture == name) {
            // The ratio is changed on a copy, leaving the overlay as it was. At another ratio the
            // painter would draw the piece scaled.
            QImage image = o.images[std::size_t(k)];
            image.setDevicePixelRatio(1);
            p.drawImage(o.area.topLeft() * f, image);
        }
    p.end();
    return picture;
}

// Fields are parted by single spaces, so the file names must not contain any.
QByteArray overlay_index(const std::vector<Overlay>& overlays) {
    QByteArray index("# picture overlay left top width height (twips)\n");
    const auto tw = [](int pixels) {
        return QByteArray::number(qRound(pixels * jkv::kTwipsPerPixel));
    };
    for (const Overlay& o : overlays)
        index += o.picture.toUtf8() + ' ' + o.file.toUtf8() + ' ' + tw(o.area.x()) + ' ' +
                 tw(o.area.y()) + ' ' + tw(o.area.width()) + ' ' + tw(o.area.height()) + '\n';
    return index;
}

int write_language_overlays(const QString& dir, const l10n::TsFile& ts) {
    return write_overlays(dir, language_overlays(ts));
}

int write_overlays(const QString& dir, const std::vector<Overlay>& overlays) {
    QDir().mkpath(dir);
    int failures = 0;
    for (const Overlay& o : overlays)
        for (int f = 1; f <= 3; ++f) {
            const QString name =
                f == 1 ? o.file : o.file.chopped(4) + QStringLiteral("@%1x.png").arg(f);
            // Quality 0 asks Qt's PNG writer for its strongest compression, which loses nothing. A
            // failed piece is counted and the rest are still tried.
            if (!o.images[std::size_t(f - 1)]
                     .convertToFormat(QImage::Format_RGB32)
                     .save(dir + QLatin1Char('/') + name, "png", 0))
                ++failures;
        }
    // The index counts as one failure however it fails, and an older one is replaced only on
    // commit.
    QSaveFile index(dir + QLatin1Char('/') + kOverlayIndex);
    if (!index.open(QIODevice::WriteOnly) || index.write(overlay_index(overlays)) < 0 ||
        !index.commit())
        ++failures;
    return failures;
}

} // namespace artgen
