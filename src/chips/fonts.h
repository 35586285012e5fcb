#pragma once

#include <QFont>
#include <QString>

namespace jkv {

// The font for a family as the layouts name it: Times New Roman, MS Serif and Symbol become
// Liberation Serif, Arial and MS Sans Serif Liberation Sans, so that texts keep their metrics.
QFont table_font(const QString& family, double points, bool bold = false);

} // namespace jkv
