#pragma once

#include "chips/chart_window.h"

#include <QString>
#include <array>

class QLabel;
class QTableWidget;

namespace jkv::blackjack {

// The strategy chart window: a chart window showing one of five fixed charts at a time.
class Form2 : public ChartWindow {
    Q_OBJECT
  public:
    explicit Form2(QWidget* table_window);

    // Shows the chart of that name (any other name shows chart 0) and fits the window around it.
    void show_chart(const QString& name);

    std::array<QTableWidget*, 5> grid{};
    std::array<QLabel*, 5> label{};
    // The chart on show, -1 before the first.
    int shown_chart() const { return shown_; }

  private:
    int shown_ = -1;
};

} // namespace jkv::blackjack
