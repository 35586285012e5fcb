// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chips/chart_window.h"

#include <QString>
#include <array>

class QLabel;
class QTableWidget;

namespace jkv::blackjack {

// The strategy chart window: a chart window showing one of five fixed charts at a time.
class StrategyChart : public ChartWindow {
    Q_OBJECT
  public:
    explicit StrategyChart(QWidget* table_window);

    // Shows the chart of that name (any other name shows chart 0) and fits the window around it.
    void show_chart(const QString& name);

    // The chart on show, -1 before the first.
    int shown_chart() const { return shown_; }

  private:
    // One grid and its caption per chart (objectName "grid<k>", "label<k>").
    std::array<QTableWidget*, 5> grids_{};
    std::array<QLabel*, 5> captions_{};
    int shown_ = -1;
};

} // namespace jkv::blackjack
