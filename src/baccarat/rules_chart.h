#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

class QLabel;
class QTableWidget;

namespace jkv::baccarat {

enum class ChartMode; // baccarat/coup.h

// The baccarat rules chart: a top-most window showing one of the three drawing-rule grids.
// It never keeps the keyboard: whenever it is activated it hands the focus back to its table.
class Form41 : public QWidget {
    Q_OBJECT
  public:
    // table: the baccarat window that keeps the keyboard.
    explicit Form41(QWidget* table);

    void show_rules_chart(ChartMode mode);
    void hide_rules_chart();
    // Puts the chart above every other window again.
    void make_topmost();

    ChartMode mode() const { return mode_; }

    QTableWidget* Player_Rules = nullptr;
    QTableWidget* Player_stood = nullptr;
    QTableWidget* player_drew = nullptr;
    QLabel* label = nullptr;

  protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    QTableWidget* make_grid(ChartMode mode, const std::vector<int>& column_twips,
                            int grid_width_twips);
    QTableWidget* grid_of(ChartMode mode) const;
    void give_focus_back();

    QPointer<QWidget> table_;
    ChartMode mode_;
};

// Standard width of the banker-drew grid's value columns, in twips.
inline constexpr int kDrewColumnTwips = 620;

} // namespace jkv::baccarat
