// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows a table keeps beside itself: its chart (the rules or the strategy), made on first
// use, and the statistics of the round history. Both go when the table closes.
//
//     SideWindows side(table);
//     side.open_chart<StrategyChart>().show_chart(name);  // made at the first call
//     side.bring_up_chart();                               // over every window, while it shows
//     side.open_statistics();
//     side.close();                                        // the closing table's
//
// The chart is a window of its own, deleted with the holder; the statistics window is a child
// of the table.

#include "chips/chart_window.h"
#include "shell/bankroll_account.h"

#include <QPointer>

class QWidget;

namespace jkv {

namespace history {
class StatisticsWindow;
}

class SideWindows {
  public:
    // bankroll: the player's, for the statistics window.
    SideWindows(QWidget* table, const Bankroll* bankroll) : table_(table), bankroll_(bankroll) {}
    ~SideWindows();
    SideWindows(const SideWindows&) = delete;
    SideWindows& operator=(const SideWindows&) = delete;

    // The chart window; nullptr until one is opened.
    ChartWindow* chart() const { return chart_; }
    // The chart window, made on first use.
    template <class Chart> Chart& open_chart() {
        if (!chart_)
            chart_ = new Chart(table_);
        return static_cast<Chart&>(*chart_);
    }
    void hide_chart();
    // Puts a chart that shows above every window again.
    void bring_up_chart();

    // The statistics window while it exists.
    history::StatisticsWindow* statistics() const;
    // Opens the statistics window, or brings it up.
    void open_statistics();

    // Deletes both windows.
    void close();

  private:
    QWidget* table_;
    const Bankroll* bankroll_;
    QPointer<ChartWindow> chart_;
    QPointer<history::StatisticsWindow> statistics_;
};

} // namespace jkv
