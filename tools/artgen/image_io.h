// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paint_kit.h"

#include <QByteArray>

namespace artgen {

// A 32-bit icon with its AND mask, for when Qt has no ico writer.
QByteArray ico_bytes(const QImage& img);
// A PNG of the image's pixels (RGBA when it has an alpha channel, RGB otherwise), every row
// unfiltered and the data stored without deflating it: larger, but read with little more than a
// copy.
QByteArray stored_png_bytes(const QImage& img);
// Writes the picture in its format; a PNG stored as stored_png_bytes writes it when asked.
bool write_picture(const Picture& pic, const QString& path, bool stored_png = false);
// The image as the file holds it, for the contact sheet (key colours stay as painted).
QImage stored_image(const Picture& pic);

} // namespace artgen
