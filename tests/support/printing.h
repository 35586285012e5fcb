// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Readable test parameters and failures for Qt types, and picture comparison.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{' << l.join(QStringLiteral("|")).toStdString() << '}';
}

namespace jkv::testing {

// Two pictures are the same when they have the same size and every pixel is the same colour.
inline bool same_pixels(const QImage& a, const QImage& b) {
    return !a.isNull() && a.size() == b.size() &&
           a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}
inline bool same_pixels(const QPixmap& a, const QPixmap& b) {
    return same_pixels(a.toImage(), b.toImage());
}

} // namespace jkv::testing
