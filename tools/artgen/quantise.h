// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QVector>

namespace artgen {

// A palette of at most n colours that represents the picture (median cut).
QVector<QRgb> median_cut_palette(const QImage& img, int n);

} // namespace artgen
