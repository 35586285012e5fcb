// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace jkv {

// The font for a family as the layouts name it: Times New Roman, MS Serif and Symbol become
// Liberation Serif, Arial and MS Sans Serif Liberation Sans, so that texts keep their metrics.
// Its size is the points at the table size the player chose (table_scale()).
QFont table_font(const QString& family, double points, bool bold = false);
// The same at its own size whatever the table size: menus, dialogs.
QFont window_font(const QString& family, double points, bool bold = false);

} // namespace jkv
