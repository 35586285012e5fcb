#include "shell/data_files.h"

#include "shell/settings_file.h"
#include "shell/shared_state.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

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

bool write_data_file(const QString& name, const QByteArray& bytes, QString* error) {
    const QString dir = written_folder(name);
    QString path = find_in_folder(dir, name);
    if (path.isEmpty())
        path = dir + name;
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
