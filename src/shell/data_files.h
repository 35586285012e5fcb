#pragma once

#include <QByteArray>
#include <QString>

class QImage;

namespace jkv {

// Every data file is found in the data directory without regard to letter case: "bigCheer.wav"
// and "bigcheer.wav" are one file.

// The path of the data file of that name: the existing file whose name matches it ignoring case,
// or, when there is none, the data directory followed by the name as given.
QString data_file(const QString& name);

// Replaces the data file (whatever the case of its existing name) with the bytes, atomically:
// either the whole new file is there afterwards or the old one is untouched. On failure returns
// false and says why in *error.
bool write_data_file(const QString& name, const QByteArray& bytes, QString* error);

// Saves a picture as a data file in the format its name's extension gives, atomically.
bool save_data_picture(const QString& name, const QImage& picture, QString* error);

} // namespace jkv
