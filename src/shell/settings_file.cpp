// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/settings_file.h"

#include "shell/data_files.h"
#include "shell/shared_state.h"

#include <QCoreApplication>

namespace jkv {

namespace {
// A settings file is a few hundred bytes; anything past this is damage and is not read.
constexpr qint64 kMaxSettingsBytes = 1 << 20;
} // namespace

QString settings_file_path() {
    return data_file(QString::fromLatin1(kSettingsFileName));
}

QString read_settings(QStringList* failures) {
    // Left by a write cut short: the settings, and the card back and shoe the chooser saves.
    for (const char* name : {kSettingsFileName, "CARDBACK.BMP", "shoe.bmp"})
        remove_stale_temporary_files(QString::fromLatin1(name));
    const QString path = settings_file_path();
    QByteArray bytes;
    QString error;
    // A file that cannot be opened fails the opening and then every line's read, as an empty one.
    if (!read_ordinary_file(path, kMaxSettingsBytes, &bytes, &error) && failures)
        failures->append(
            QCoreApplication::translate("Startup", "The settings file %1 could not be opened: %2.")
                .arg(path, error));
    const SettingsRead read = parse_settings(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), shared());
    static_cast<Settings&>(shared()) = read.values;
    if (failures) {
        for (const std::string& f : read.failures)
            failures->append(QCoreApplication::translate(
                                 "Startup", "The settings file %1 could not be read: %2.")
                                 .arg(path, QString::fromStdString(f)));
    }
    return QString::fromLatin1(read.start_table.data(),
                               static_cast<qsizetype>(read.start_table.size()));
}

bool write_settings_file(const QString& first_line, QString* error) {
    const std::string text = format_settings(first_line.toStdString(), shared());
    return write_data_file(QString::fromLatin1(kSettingsFileName),
                           QByteArray(text.data(), static_cast<qsizetype>(text.size())), error);
}

} // namespace jkv
