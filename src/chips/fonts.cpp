// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/fonts.h"

#include "shell/twips.h"

namespace jkv {

// Picks between two families by a case-blind substring test: "arial" or "sans" anywhere in the
// name gives the sans font, anything else the serif. table_font() multiplies the size by
// table_scale() first.
QFont window_font(const QString& family, double points, bool bold) {
    const QString f = family.toLower();
    const bool sans = f.contains(QLatin1String("arial")) || f.contains(QLatin1String("sans"));
    QFont font(sans ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont table_font(const QString& family, double points, bool bold) {
    return window_font(family, points * table_scale(), bold);
}

} // namespace jkv
