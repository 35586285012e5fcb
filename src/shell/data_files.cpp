#include "shell/data_files.h"

#include "shell/settings_file.h"
#include "shell/shared_state.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <optional>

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
    const SharedState& s = shared();
    const bool settings = name.compare(QLatin1String(kSettingsFileName), Qt::CaseInsensitive) == 0;
    const QString& own = settings ? s.Settings_Dir : s.Pictures_Dir;
    return own.isEmpty() ? s.Data_Dir : own;
}

} // namespace

QString find_in_folder(const QString& dir, const QString& name) {
    if (QFileInfo::exists(dir + name))
        return dir + name;
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    const QStringList entries = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir + entry;
    }
    return QString();
}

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

namespace {
// Why the file at path may not be replaced, or nothing when it may: the rename of an atomic
// write would put a plain file in the place of a device, a FIFO or a folder.
std::optional<QString> refusal_to_replace(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isFile()) // nothing there yet, or an ordinary file (through links)
        return std::nullopt;
    if (info.isSymLink())
        return QStringLiteral("the file %1 is a link to %2, which is not an ordinary file; it was "
                              "left as it is")
            .arg(path, info.symLinkTarget());
    return QStringLiteral("the file %1 is not an ordinary file; it was left as it is").arg(path);
}
} // namespace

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
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("it is not an ordinary file");
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error)
            *error = file.errorString();
        return false;
    }
#else
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("it is not an ordinary file");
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
        if (file_name.size() != name.size() + 7 || entry.isSymLink() || !entry.isFile() ||
            !file_name.startsWith(name, Qt::CaseInsensitive) ||
            !suffix.match(file_name.mid(name.size())).hasMatch())
            continue;
        if (QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

bool write_data_file(const QString& name, const QByteArray& bytes, QString* error) {
    const QString dir = written_folder(name);
    QString path = find_in_folder(dir, name);
    if (path.isEmpty())
        path = dir + name;
    if (const std::optional<QString> refusal = refusal_to_replace(path)) {
        if (error)
            *error = *refusal;
        return false;
    }
    // The player's folders may not exist yet; the data directory is never made.
    if (dir != shared().Data_Dir)
        QDir().mkpath(dir);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("the file %1 could not be written: %2")
                         .arg(path, file.errorString());
        return false;
    }
    // QSaveFile commits a file whose buffered bytes failed to reach the disk at its closing
    // flush (a full disk, a file size limit): flush first and look.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        if (error)
            *error = QStringLiteral("the file %1 could not be written: %2")
                         .arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

bool save_data_picture(const QString& name, const QImage& picture, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (picture.isNull() || !picture.save(&buffer, suffix.toLatin1().constData())) {
        if (error)
            *error = QStringLiteral("cannot encode the picture %1").arg(name);
        return false;
    }
    return write_data_file(name, bytes, error);
}

} // namespace jkv
