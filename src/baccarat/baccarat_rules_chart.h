// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chips/chart_window.h"

class QLabel;
class QTableWidget;

namespace jkv::baccarat {

enum class ChartMode; // baccarat/coup.h

// The baccarat rules chart: a chart window on the table's felt showing one of the three
// drawing-rule grids, and what each bet returns on average.
class BaccaratRulesChart : public ChartWindow {
    Q_OBJECT
  public:
    // table: the baccarat window that keeps the keyboard.
    explicit BaccaratRulesChart(QWidget* table);

    void show_rules_chart(ChartMode mode);
    void hide_rules_chart();

    ChartMode mode() const { return mode_; }

  private:
    QTableWidget* make_grid(ChartMode mode);
    QTableWidget* grid_of(ChartMode mode) const;

    // Controls, with their object names.
    QTableWidget* player_grid_ = nullptr;       // `Player_Rules`
    QTableWidget* banker_stood_grid_ = nullptr; // `Player_stood`
    QTableWidget* banker_drew_grid_ = nullptr;  // `player_drew`
    QLabel* title_ = nullptr;                   // `label`
    QLabel* returns_ = nullptr;                 // each bet's true return
    ChartMode mode_;
};

} // namespace jkv::baccarat
