#pragma once

#include "paint_kit.h"

#include <QByteArray>

namespace artgen {

// A 32-bit icon with its AND mask, for when Qt has no ico writer.
QByteArray ico_bytes(const QImage& img);
// Writes the picture in its format; a PNG at the given quality (Qt's scale: 100 stores it
// without compression, -1 the default).
bool write_picture(const Picture& pic, const QString& path, int png_quality = -1);
// The image as the file holds it, for the contact sheet (key colours stay as painted).
QImage stored_image(const Picture& pic);

} // namespace artgen
