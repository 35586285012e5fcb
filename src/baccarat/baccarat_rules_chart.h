#pragma once

#include "chips/chart_window.h"

#include <vector>

class QLabel;
class QTableWidget;

namespace jkv::baccarat {

enum class ChartMode; // baccarat/coup.h

// The baccarat rules chart: a chart window showing one of the three drawing-rule grids.
class BaccaratRulesChart : public ChartWindow {
    Q_OBJECT
  public:
    // table: the baccarat window that keeps the keyboard.
    explicit BaccaratRulesChart(QWidget* table);

    void show_rules_chart(ChartMode mode);
    void hide_rules_chart();

    ChartMode mode() const { return mode_; }

  private:
    QTableWidget* make_grid(ChartMode mode, const std::vector<int>& column_twips,
                            int grid_width_twips);
    QTableWidget* grid_of(ChartMode mode) const;

    // Controls, with their object names.
    QTableWidget* player_grid_ = nullptr;       // `Player_Rules`
    QTableWidget* banker_stood_grid_ = nullptr; // `Player_stood`
    QTableWidget* banker_drew_grid_ = nullptr;  // `player_drew`
    QLabel* title_ = nullptr;                   // `label`
    ChartMode mode_;
};

// Standard width of the banker-drew grid's value columns, in twips.
inline constexpr int kDrewColumnTwips = 620;

} // namespace jkv::baccarat
