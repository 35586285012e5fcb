// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QStringList>
#include <QWidget>

namespace jkv::testing {

// The texts of the items of a menu or a menu bar, in order; "-" stands for a separator.
inline QStringList item_texts(const QWidget* menu) {
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

} // namespace jkv::testing
