// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <initializer_list>

class QWidget;

namespace jkv {

// The widget's colours in those roles stay as when enabled while it, or the felt it lies on, is
// disabled.
void keep_enabled_colours(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles);

} // namespace jkv
