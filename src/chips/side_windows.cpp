// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/side_windows.h"

#include "history/statistics_window.h"

namespace jkv {

// Holds the two windows through QPointers, which turn null when a window is deleted elsewhere, so
// the methods can test or delete them at any time. The destructor deletes only the chart, as the
// statistics window belongs to the table.
SideWindows::~SideWindows() {
    delete chart_.data();
}

void SideWindows::hide_chart() {
    if (chart_)
        chart_->hide();
}

void SideWindows::bring_up_chart() {
    if (chart_ && chart_->isVisible())
        chart_->make_topmost();
}

history::StatisticsWindow* SideWindows::statistics() const {
    return statistics_.data();
}

void SideWindows::open_statistics() {
    if (!statistics_)
        statistics_ = new history::StatisticsWindow(table_, bankroll_);
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
}

void SideWindows::close() {
    // Deleting clears both pointers, so a later opening makes new windows.
    delete chart_.data();
    delete statistics_.data();
}

} // namespace jkv
