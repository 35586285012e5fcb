// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/enabled_look.h"

#include <QWidget>

namespace jkv {

// Copies each role's Active colour into the palette's Disabled group, so that disabling the widget
// leaves those colours unchanged.
void keep_enabled_colours(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles) {
    QPalette look = widget->palette();
    for (QPalette::ColorRole role : roles)
        look.setColor(QPalette::Disabled, role, look.color(QPalette::Active, role));
    widget->setPalette(look);
}

} // namespace jkv
