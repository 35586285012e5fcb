#pragma once

#include "chips/chart_window.h"

#include <vector>

class QLabel;
class QTableWidget;

namespace jkv::baccarat {

enum class ChartMode; // baccarat/coup.h

// The baccarat rules chart: a chart window showing one of the three drawing-rule grids.
class Form41 : public ChartWindow {
    Q_OBJECT
  public:
    // table: the baccarat window that keeps the keyboard.
    explicit Form41(QWidget* table);

    void show_rules_chart(ChartMode mode);
    void hide_rules_chart();

    ChartMode mode() const { return mode_; }

    QTableWidget* Player_Rules = nullptr;
    QTableWidget* Player_stood = nullptr;
    QTableWidget* player_drew = nullptr;
    QLabel* label = nullptr;

  private:
    QTableWidget* make_grid(ChartMode mode, const std::vector<int>& column_twips,
                            int grid_width_twips);
    QTableWidget* grid_of(ChartMode mode) const;

    ChartMode mode_;
};

// Standard width of the banker-drew grid's value columns, in twips.
inline constexpr int kDrewColumnTwips = 620;

} // namespace jkv::baccarat
