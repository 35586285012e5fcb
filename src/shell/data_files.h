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
// either the whole new file is there afterwards or the old one is untouched. On failure returns
// false and says why in *error.
bool write_data_file(const QString& name, const QByteArray& bytes, QString* error);

// Saves a picture as a data file in the format its name's extension gives, atomically.
bool save_data_picture(const QString& name, const QImage& picture, QString* error);

} // namespace jkv
