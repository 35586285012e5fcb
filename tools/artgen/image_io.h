#pragma once

#include "paint_kit.h"

#include <QByteArray>

namespace artgen {

// A 32-bit icon with its AND mask, for when Qt has no ico writer.
QByteArray ico_bytes(const QImage& img);
bool write_picture(const Picture& pic, const QString& path);
// The image as the file holds it, for the contact sheet (key colours stay as painted).
QImage stored_image(const Picture& pic);

} // namespace artgen
