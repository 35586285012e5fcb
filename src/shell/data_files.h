#pragma once

#include <QByteArray>
#include <QString>

class QImage;

namespace jkv {

// Every data file is found in the data directory without regard to letter case: "bigCheer.wav"
// and "bigcheer.wav" are one file. An installed game looks first in the player's folder for that
// file (the settings folder for the settings file, the pictures folder for every other) and
// writes only there.

// The path of the data file of that name: the existing file whose name matches it ignoring case,
// or, when there is none, the data directory followed by the name as given.
QString data_file(const QString& name);

// The existing file of dir (ending in a separator) whose name matches name ignoring case; ""
// when there is none.
QString find_in_folder(const QString& dir, const QString& name);

// Replaces the data file (whatever the case of its existing name) with the bytes, atomically:
// either the whole new file is there afterwards or the old one is untouched. A link is followed
// to what it leads to, and only an ordinary file (or nothing) there is replaced. On failure
// returns false and says why, naming the path, in *error.
bool write_data_file(const QString& name, const QByteArray& bytes, QString* error);

// Reads at most max_bytes of the file at path into *bytes, when it is an ordinary file (a link to
// one is followed). Anything else (a FIFO, a device, a folder) is not opened and is an error,
// said in *error, as is a file that cannot be opened.
bool read_ordinary_file(const QString& path, qint64 max_bytes, QByteArray* bytes, QString* error);

// Removes what interrupted atomic writes of the data file of that name left: ordinary files named
// as the name followed by "." and six letters or digits. Returns how many were removed.
int remove_stale_temporary_files(const QString& name);

// Saves a picture as a data file in the format its name's extension gives, atomically.
bool save_data_picture(const QString& name, const QImage& picture, QString* error);

} // namespace jkv
