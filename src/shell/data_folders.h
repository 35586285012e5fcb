// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace jkv {

// Where the program finds its data files. Given a folder of its own (--data-dir, or --portable for
// the current folder), it reads and writes them there. Otherwise it reads them from its installed
// data folder, which it never writes, and keeps the player's own files in the player's folders:
// the settings file in $XDG_CONFIG_HOME/jackvale/, the pictures it writes in
// $XDG_DATA_HOME/jackvale/. What lies in the current folder is never looked at.
struct DataFolders {
    QString data;     // every data file is read here (ending in a separator)
    QString settings; // the settings file is read first and written here ("": the data folder)
    QString pictures; // pictures the program writes, read before the data folder's ("": same)
    bool installed() const { return !settings.isEmpty(); }
};

// The folders of a program given the folder chosen_dir ("" for none) whose installed data folder
// is installed_dir and whose build puts its data in build_dir (all ending in a separator). The
// chosen folder serves for everything. Without one, the installed folder with the player's
// folders taken from HOME, XDG_CONFIG_HOME and XDG_DATA_HOME (relative values ignored, defaults
// ~/.config and ~/.local/share); a program run from its build, with nothing installed, plays in
// its build's data folder.
DataFolders choose_data_folders(const QString& chosen_dir, const QString& installed_dir,
                                const QString& build_dir, const QProcessEnvironment& environment);

// The folder the command line chose (--data-dir, --portable); "" for the installed and the
// player's folders. Read by open_data_folders.
void set_chosen_data_dir(const QString& dir);

// The installed data folder: share/jackvale beside the folder of the executable, wherever the
// package was unpacked. Tests name another with set_installed_data_dir ("" puts it back).
QString installed_data_dir();
void set_installed_data_dir(const QString& dir);

// Puts the folders into the shared state.
void use_data_folders(const DataFolders& folders);

// At start-up: chooses the folders for the current directory and this process's environment
// and uses them. An installed program's first start copies the default settings file into the
// player's settings folder.
void open_data_folders();

} // namespace jkv
