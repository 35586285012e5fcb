// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three ways a player ends a table's running step: closing the window, New, or going to the
// first other table of the Game menu.

#include "chips/table_window.h"

#include <QAction>

namespace jkv::testing {

enum class StepEnding { Close, New, Switch };

inline const char* name_of(StepEnding e) {
    switch (e) {
    case StepEnding::Close:
        return "close";
    case StepEnding::New:
        return "New";
    case StepEnding::Switch:
        return "switch";
    }
    return "";
}

inline void end_step(TableWindow& w, StepEnding how) {
    switch (how) {
    case StepEnding::Close:
        w.close();
        break;
    case StepEnding::New:
        w.new_item()->trigger();
        break;
    case StepEnding::Switch:
        w.table_items().at(0)->trigger();
        break;
    }
}

} // namespace jkv::testing
