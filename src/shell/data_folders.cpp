// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/data_folders.h"

#include "shell/data_files.h"
#include "shell/settings_file.h"
#include "shell/shared_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef JKV_INSTALLED_DATA_RELATIVE
// Taken from the executable's folder: a program in /usr/bin gets /usr/share/jackvale. A build may
// define another value.
#define JKV_INSTALLED_DATA_RELATIVE "../share/jackvale"
#endif

namespace jkv {

namespace {

QString& installed_data_dir_override() {
    static QString dir;
    return dir;
}

QString& chosen_data_dir() {
    static QString dir;
    return dir;
}

// A relative folder never counts, so the answer does not hang on the current folder. Either of the
// two files is enough.
bool holds_data_files(const QString& dir) {
    return !dir.isEmpty() && QDir::isAbsolutePath(dir) &&
           (!find_in_folder(dir, QString::fromLatin1(kSettingsFileName)).isEmpty() ||
            !find_in_folder(dir, QStringLiteral("startup.bmp")).isEmpty());
}

// File names are joined straight onto the result, so it has to end in a slash: "/opt/game" and
// "/opt/game/" both give "/opt/game/".
QString with_separator(const QString& dir) {
    return QDir::cleanPath(dir) + QLatin1Char('/');
}

// An XDG base folder: the variable when it holds an absolute path, else the default under HOME.
QString base_folder(const QProcessEnvironment& environment, const QString& variable,
                    const QString& default_under_home) {
    // An unset variable gives an empty value, which is not absolute and so leads to the default.
    const QString value = environment.value(variable);
    if (QDir::isAbsolutePath(value))
        return value;
    QString home = environment.value(QStringLiteral("HOME"));
    if (!QDir::isAbsolutePath(home))
        home = QDir::homePath();
    return home + QLatin1Char('/') + default_under_home;
}

} // namespace

DataFolders choose_data_folders(const QString& chosen_dir, const QString& installed_dir,
                                const QString& build_dir, const QProcessEnvironment& environment) {
    if (!chosen_dir.isEmpty())
        return {with_separator(chosen_dir), QString(), QString()};
    // The build's folder serves only when the installed one holds no data files; when neither
    // does, the installed folder is still the one returned below.
    if (!holds_data_files(installed_dir) && !build_dir.isEmpty() && holds_data_files(build_dir))
        return {build_dir, QString(), QString()};
    const QString app = QStringLiteral("/jackvale");
    // With HOME as /home/user and neither XDG variable set, the player's folders are
    // /home/user/.config/jackvale/ and /home/user/.local/share/jackvale/.
    return {installed_dir,
            with_separator(base_folder(environment, QStringLiteral("XDG_CONFIG_HOME"),
                                       QStringLiteral(".config")) +
                           app),
            with_separator(base_folder(environment, QStringLiteral("XDG_DATA_HOME"),
                                       QStringLiteral(".local/share")) +
                           app)};
}

// Has to be called before open_data_folders(), which reads the value once; a later call changes
// nothing until that runs again.
void set_chosen_data_dir(const QString& dir) {
    chosen_data_dir() = dir;
}

QString installed_data_dir() {
    if (!installed_data_dir_override().isEmpty())
        return installed_data_dir_override();
    return with_separator(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                          QLatin1String(JKV_INSTALLED_DATA_RELATIVE));
}

void set_installed_data_dir(const QString& dir) {
    installed_data_dir_override() = dir;
}

void use_data_folders(const DataFolders& folders) {
    shared().Data_Dir = folders.data;
    shared().Settings_Dir = folders.settings;
    shared().Pictures_Dir = folders.pictures;
}

void open_data_folders() {
    // The build's data folder, beside the program it built; never there once an override names
    // another installed folder (the tests').
    const QString build_dir =
        installed_data_dir_override().isEmpty()
            ? with_separator(QCoreApplication::applicationDirPath() + QStringLiteral("/data"))
            : QString();
    const DataFolders folders =
        choose_data_folders(chosen_data_dir(), installed_data_dir(), build_dir,
                            QProcessEnvironment::systemEnvironment());
    // Has to come before the copy below, because write_data_file() takes its folder from the
    // shared state.
    use_data_folders(folders);
    const QString name = QString::fromLatin1(kSettingsFileName);
    // A settings file already in the player's folder, in any letter case, is never overwritten by
    // the defaults.
    if (!folders.installed() || !find_in_folder(folders.settings, name).isEmpty())
        return;
    // A failed copy leaves the installed defaults to be read; the first close says why it fails.
    QFile defaults(find_in_folder(folders.data, name));
    // With no settings file in the data folder the path is empty, the open fails and nothing is
    // copied.
    if (defaults.open(QIODevice::ReadOnly))
        write_data_file(name, defaults.readAll(), nullptr);
}

} // namespace jkv
