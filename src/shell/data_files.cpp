// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/data_files.h"

#include "shell/settings_file.h"
#include "shell/shared_state.h"
#include "shell/twips.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace jkv {

namespace {

// The folder a data file of that name is written to.
QString written_folder(const QString& name) {
    // An empty player's folder stands for the data directory, so a game given one folder of its
    // own reads and writes everything there.
    const SharedState& s = shared();
    const bool settings = name.compare(QLatin1String(kSettingsFileName), Qt::CaseInsensitive) == 0;
    const QString& own = settings ? s.Settings_Dir : s.Pictures_Dir;
    return own.isEmpty() ? s.Data_Dir : own;
}

} // namespace

// The exact spelling is tried first, so the folder is listed only when that fails, and an exact
// match wins over names that differ in case. The name is joined to dir as it stands, so dir has to
// end in a separator; an empty dir gives a path relative to the current folder.
QString find_in_folder(const QString& dir, const QString& name) {
    if (QFileInfo::exists(dir + name))
        return dir + name;
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    // QDir::System also lists FIFOs, devices and links to nothing, so such an entry in another
    // letter case is still found and a write to it can be refused.
    const QStringList entries = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir + entry;
    }
    return QString();
}

// Looks in the player's folder first, then in the data directory, and skips the first search when
// both are one. A missing file still gives a path, so the caller finds out only by opening it or
// asking whether it exists.
QString data_file(const QString& name) {
    const QString& dir = shared().Data_Dir;
    const QString own = written_folder(name);
    if (own != dir) {
        if (QString path = find_in_folder(own, name); !path.isEmpty())
            return path;
    }
    const QString path = find_in_folder(dir, name);
    return path.isEmpty() ? dir + name : path;
}

QString data_language() {
    const QLocale::Language language = QLocale().language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return QStringLiteral("en");
    return QLocale::languageToCode(language);
}

QString language_data_file(const QString& name) {
    const QString language = data_language();
    if (language == QLatin1String("en"))
        return QString();
    const QString& dir = shared().Data_Dir;
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    for (const QString& entry : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.compare(language, Qt::CaseInsensitive) != 0)
            continue;
        // A matching folder without the file does not end the search: where "de" and "DE" can both
        // exist, the other is tried too.
        if (QString path = find_in_folder(dir + entry + u'/', name); !path.isEmpty())
            return path;
    }
    return QString();
}

QString data_file_in_language(const QString& name) {
    const QString own = language_data_file(name);
    return own.isEmpty() ? data_file(name) : own;
}

namespace {
// Why the file at path may not be replaced, or nothing when it may: the rename of an atomic
// write would put a plain file in the place of a device, a FIFO or a folder.
std::optional<QString> refusal_to_replace(const QString& path) {
    const QFileInfo info(path);
    // This has to come before the test for an absent file below, because exists() follows links
    // and says no in both cases.
    if (info.isSymLink() && !info.exists()) // a write would make a file wherever the link points
        return QCoreApplication::translate(
                   "DataFiles", "the file %1 is a link to %2, which does not exist; it was left as "
                                "it is")
            .arg(path, info.symLinkTarget());
    if (!info.exists() || info.isFile()) // nothing there yet, or an ordinary file (through links)
        return std::nullopt;
    if (info.isSymLink())
        return QCoreApplication::translate(
                   "DataFiles",
                   "the file %1 is a link to %2, which is not an ordinary file; it was "
                   "left as it is")
            .arg(path, info.symLinkTarget());
    return QCoreApplication::translate("DataFiles",
                                       "the file %1 is not an ordinary file; it was left as it is")
        .arg(path);
}
} // namespace

// *bytes is emptied first, so a failed call leaves nothing from an earlier one in it. A file
// longer than max_bytes is cut at that length and still counts as read.
bool read_ordinary_file(const QString& path, qint64 max_bytes, QByteArray* bytes, QString* error) {
    bytes->clear();
    QFile file;
#ifdef Q_OS_UNIX
    // Opened without waiting (a FIFO would wait for a writer for ever), then looked at.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The open descriptor is examined, not the path, so what was checked is what gets read even if
    // the path is replaced in between.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = QCoreApplication::translate("DataFiles", "it is not an ordinary file");
        return false;
    }
    // With AutoCloseHandle the QFile closes the descriptor once this open has succeeded; until
    // then it belongs to this function, and each failing exit after ::open closes it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error)
            *error = file.errorString();
        return false;
    }
#else
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
        if (error)
            *error = QCoreApplication::translate("DataFiles", "it is not an ordinary file");
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
#endif
    *bytes = file.read(max_bytes);
    return true;
}

int remove_stale_temporary_files(const QString& name) {
    const QString dir = written_folder(name);
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    int removed = 0;
    for (const QFileInfo& entry : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString file_name = entry.fileName();
        // QSaveFile writes to the target's name plus a dot and six random characters. For
        // "Cards.bmp" (9 characters) a leftover is 16 long, such as "Cards.bmp.a1B2c3". Links are
        // left alone.
        if (file_name.size() != name.size() + 7 || entry.isSymLink() || !entry.isFile() ||
            !file_name.startsWith(name, Qt::CaseInsensitive) ||
            !suffix.match(file_name.mid(name.size())).hasMatch())
            continue;
        if (QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

// The new bytes go to a temporary file in the same folder, and only commit() renames it over the
// target, so any exit before that leaves the old file whole.
bool replace_file_atomically(const QString& path, const QByteArray& bytes, QString* error) {
    if (const std::optional<QString> refusal = refusal_to_replace(path)) {
        if (error)
            *error = *refusal;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error =
                QCoreApplication::translate("DataFiles", "the file %1 could not be written: %2")
                    .arg(path, file.errorString());
        return false;
    }
    // QSaveFile commits a file whose buffered bytes failed to reach the disk at its closing
    // flush (a full disk, a file size limit): flush first and look.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        if (error)
            *error =
                QCoreApplication::translate("DataFiles", "the file %1 could not be written: %2")
                    .arg(path, file.errorString());
        // The message above is built first because cancelWriting() puts an error of its own in the
        // place of the real one.
        file.cancelWriting();
        return false;
    }
    return true;
}

// Takes over the spelling of a file already in the folder written to, so saving "cards.bmp"
// replaces "Cards.bmp" there instead of adding a second file beside it.
QString written_data_file(const QString& name) {
    const QString dir = written_folder(name);
    const QString path = find_in_folder(dir, name);
    return path.isEmpty() ? dir + name : path;
}

bool write_data_file(const QString& name, const QByteArray& bytes, QString* error) {
    const QString dir = written_folder(name);
    const QString path = written_data_file(name);
    // The player's folders may not exist yet; the data directory is never made.
    if (dir != shared().Data_Dir && !refusal_to_replace(path))
        QDir().mkpath(dir);
    return replace_file_atomically(path, bytes, error);
}

double picture_density() {
    // Without a GUI application the screens count as 1. A table scale of 1.25 on a screen of ratio
    // 2 gives 2.5.
    const double screens = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return table_scale() * std::max(1.0, screens);
}

QString picture_variant_name(const QString& name, int factor) {
    if (factor <= 1)
        return name;
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString dir = info.path() == QLatin1String(".") ? QString() : info.path() + u'/';
    return dir + base + QStringLiteral("@%1x.png").arg(factor);
}

// Undoes the division in load_data_picture: at table scale 1.25 a 2x picture carries the ratio
// 1.6, and 1.6 times 1.25 gives 2 again. This holds only while the table scale is the one the
// picture was loaded at.
int picture_factor(const QImage& picture) {
    return std::max(1, static_cast<int>(std::lround(picture.devicePixelRatio() * table_scale())));
}

namespace {
// A read under way, claimed by name and density together, so a picture begun before the density
// changed is not handed out afterwards. The future comes from std::async, so destroying it waits
// for its thread.
struct PictureAhead {
    QString name;
    double density;
    std::future<QImage> image;
};
// Guards the list in pictures_ahead(). The reading threads do not need it, as they call the
// load_data_picture that takes a density, which leaves the list alone.
std::mutex g_ahead_mutex;
std::vector<PictureAhead>& pictures_ahead() {
    static std::vector<PictureAhead> pictures;
    return pictures;
}
} // namespace

void read_pictures_ahead(const QStringList& names) {
    const double density = picture_density();
    std::vector<PictureAhead> replaced; // waited for outside the lock
    {
        std::lock_guard lock(g_ahead_mutex);
        auto& ahead = pictures_ahead();
        for (const QString& name : names) {
            if (name.isEmpty())
                continue;
            for (auto it = ahead.begin(); it != ahead.end();) {
                if (it->name == name) {
                    // Moved out, not just erased: destroying the future here would wait for its
                    // thread with the mutex held and stall whoever else wants the list.
                    replaced.push_back(std::move(*it));
                    it = ahead.erase(it);
                } else {
                    ++it;
                }
            }
            ahead.push_back({name, density, std::async(std::launch::async, [name, density] {
                                 return load_data_picture(name, density);
                             })});
        }
    }
    // What the window did not take is not kept: a later load reads the file as it is then.
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            // Declared before the lock and so destroyed after it: the wait for reads still running
            // happens with the mutex free.
            std::vector<PictureAhead> left;
            std::lock_guard lock(g_ahead_mutex);
            left.swap(pictures_ahead());
        });
}

std::shared_future<QImage> load_data_picture_later(const QString& name) {
    const double density = picture_density();
    {
        std::lock_guard lock(g_ahead_mutex);
        auto& pictures = pictures_ahead();
        const auto it = std::find_if(pictures.begin(), pictures.end(), [&](const PictureAhead& p) {
            return p.name == name && p.density == density;
        });
        if (it != pictures.end()) {
            // share() moves the result out of the entry, so the erase below waits for nothing.
            std::shared_future<QImage> ahead = it->image.share();
            pictures.erase(it);
            return ahead;
        }
    }
    return std::async(std::launch::async,
                      [name, density] { return load_data_picture(name, density); })
        .share();
}

void release_picture_memory() {
    std::vector<PictureAhead> left; // waited for outside the lock
    {
        std::lock_guard lock(g_ahead_mutex);
        left.swap(pictures_ahead());
    }
    // Waits for the reads still running, so that their pictures are already freed when
    // malloc_trim() runs.
    left.clear();
    QPixmapCache::clear();
#ifdef __GLIBC__
    // A table's pictures are freed in large blocks among small ones: glibc keeps them mapped.
    malloc_trim(0);
#endif
}

QImage load_data_picture(const QString& name) {
    const double density = picture_density();
    std::future<QImage> ahead;
    {
        std::lock_guard lock(g_ahead_mutex);
        auto& pictures = pictures_ahead();
        const auto it = std::find_if(pictures.begin(), pictures.end(), [&](const PictureAhead& p) {
            return p.name == name && p.density == density;
        });
        if (it != pictures.end()) {
            ahead = std::move(it->image);
            pictures.erase(it);
        }
    }
    // With the lock released, get() may wait for the reading thread to finish; with nothing read
    // ahead, the file is read here on the calling thread.
    return ahead.valid() ? ahead.get() : load_data_picture(name, density);
}

namespace {
// A reader of the file in the format its extension names, so that no format plugin is loaded only
// to look at it; when that format does not read it, one that goes by what the file holds.
std::unique_ptr<QImageReader> open_picture(const QString& path) {
    auto reader =
        std::make_unique<QImageReader>(path, QFileInfo(path).suffix().toLower().toLatin1());
    // With detection off, a file whose contents do not fit its extension fails canRead(): a PNG
    // named "Cards.bmp" goes on to the second reader.
    reader->setAutoDetectImageFormat(false);
    if (reader->canRead())
        return reader;
    return std::make_unique<QImageReader>(path);
}
} // namespace

QImage read_picture_file(const QString& path) {
    return open_picture(path)->read();
}

QSize picture_file_size(const QString& path) {
    return open_picture(path)->size();
}

// Every overlay is gathered and checked before the first pixel is copied, so an early return hands
// back the picture untouched. The picture comes by value and scanLine() detaches it, so an image
// the caller kept does not change.
QImage with_language_inscriptions(const QString& name, QImage picture, int factor) {
    const QString index_path = language_data_file(QStringLiteral("inscriptions.idx"));
    QByteArray index;
    QString error;
    if (picture.isNull() || index_path.isEmpty() ||
        !read_ordinary_file(index_path, 1 << 20, &index, &error))
        return picture;
    struct Placed {
        QImage overlay;
        QPoint at;
    };
    std::vector<Placed> placed;
    for (const QByteArray& line : index.split('\n')) {
        const QList<QByteArray> field = line.simplified().split(' ');
        // Fields are split at spaces, so a name containing a space cannot be listed. Lines of
        // another shape are passed over, but a bad number in a line for this picture gives up on
        // all its overlays.
        if (field.size() != 6 || field[0].startsWith('#') ||
            QString::fromUtf8(field[0]).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        int area[4];
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            // Whole 1x pixels come first, then the factor, so an area at 2x is exactly twice that
            // at 1x: 33.4 pixels becomes 33 and then 66, where scaling first would give 67.
            area[i] =
                static_cast<int>(std::lround(field[2 + i].toInt(&ok) / kTwipsPerPixel)) * factor;
            if (!ok)
                return picture;
        }
        const QRect rect(area[0], area[1], area[2], area[3]);
        const QString path =
            language_data_file(picture_variant_name(QString::fromUtf8(field[1]), factor));
        QImage overlay = path.isEmpty() ? QImage() : read_picture_file(path);
        // One missing or mismatched overlay leaves the whole picture in English.
        if (overlay.size() != rect.size() || !picture.rect().contains(rect))
            return picture;
        // From here the overlay is known to have the size of its area and to lie inside the
        // picture; the row copy below relies on both to stay within the scan lines.
        placed.push_back({std::move(overlay), rect.topLeft()});
    }
    if (placed.empty())
        return picture;
    // Below 24 bits a pixel may be a palette index or share a byte with others; RGB32 gives each
    // pixel whole bytes and room for the overlay's colours.
    if (picture.depth() < 24)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    // Copied pixel for pixel, so that the picture reads exactly as one painted in the language.
    const qsizetype pixel_bytes = picture.depth() / 8;
    for (const Placed& p : placed) {
        // In the picture's own format the overlay has the same bytes per pixel, which lets its
        // rows be copied raw.
        const QImage o = p.overlay.convertToFormat(picture.format());
        for (int y = 0; y < o.height(); ++y)
            std::memcpy(picture.scanLine(p.at.y() + y) + p.at.x() * pixel_bytes, o.constScanLine(y),
                        std::size_t(o.width() * pixel_bytes));
    }
    return picture;
}

QImage load_data_picture(const QString& name, double density) {
#ifdef __GLIBC__
    // Every picture in a mapping of its own, given back when it is freed: glibc otherwise raises
    // its threshold after the first freed picture and keeps the later ones in its heaps.
    static std::once_flag fixed_threshold;
    std::call_once(fixed_threshold, [] { mallopt(M_MMAP_THRESHOLD, 256 * 1024); });
#endif
    const QString one_path = data_file(name);
    const QFileInfo one(one_path);
    // Density 1.25 takes the 2x picture drawn smaller, not the 1x one drawn larger.
    const int wanted = std::clamp(static_cast<int>(std::ceil(density - 0.01)), 1, 3);
    // The 1x file's size matters only against a variant: at 1x the file is read once.
    std::optional<QSize> one_size;
    // Each variant that fails a test gives way to the next smaller: density 2.5 makes wanted 3, so
    // 3x is tried, then 2x, then the 1x file. The 0.01 taken off lets a density of 2.005 still
    // start at 2x.
    for (int factor = wanted; factor >= 2; --factor) {
        const QString path = data_file(picture_variant_name(name, factor));
        const QFileInfo variant(path);
        if (!variant.exists())
            continue;
        if (one.exists() && variant.lastModified() < one.lastModified())
            continue;
        // An invalid size, from a missing or unreadable 1x file, turns off the size test below, so
        // a variant can stand alone.
        if (!one_size)
            one_size = one.exists() ? picture_file_size(one_path) : QSize();
        const auto reader = open_picture(path);
        if (one_size->isValid() && reader->size() != *one_size * factor)
            continue;
        QImage picture = reader->read();
        if (picture.isNull())
            continue;
        picture = with_language_inscriptions(name, std::move(picture), factor);
        // At table scale 1.25 a 2x picture 200 pixels wide gets the ratio 1.6 and shows 125 wide,
        // which is the 100 of its 1x file times 1.25.
        picture.setDevicePixelRatio(factor / table_scale());
        return picture;
    }
    QImage picture =
        one.exists() ? with_language_inscriptions(name, read_picture_file(one_path), 1) : QImage();
    if (!picture.isNull())
        picture.setDevicePixelRatio(1.0 / table_scale());
    return picture;
}

// A size of 100 by 50 at density 2.5 makes 250 by 125 pixels. A new QImage's pixels are not
// initialised, so the caller has to paint the whole area.
QImage density_canvas(QSize size, double density) {
    QImage img((QSizeF(size) * density).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(density);
    return img;
}

// A canvas 250 pixels wide at ratio 2.5 measures 100; at table scale 1.25 its ratio becomes 2 and
// it shows 125 wide. Paint before calling this, since a painter's coordinates follow the ratio.
QImage shown_at_table_size(QImage painted) {
    painted.setDevicePixelRatio(painted.devicePixelRatio() / table_scale());
    return painted;
}

// Encodes into memory first, so a null picture or a format Qt cannot write fails before any file
// is touched.
bool save_data_picture(const QString& name, const QImage& picture, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (picture.isNull() || !picture.save(&buffer, suffix.toLatin1().constData())) {
        if (error)
            *error =
                QCoreApplication::translate("DataFiles", "cannot encode the picture %1").arg(name);
        return false;
    }
    return write_data_file(name, bytes, error);
}

} // namespace jkv
