// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

class QLabel;
class QTableWidget;

namespace jkv {

// How a chart looks at its table: the table's own cloth, its printed inks, readable type.
struct ChartLook {
    QColor cloth;                            // the window's ground, the table's felt colour
    QColor title_ink = QColor(236, 196, 96); // gold, as the tables print their titles
    QColor cell = QColor(246, 236, 206);     // cream cells, dark ink
    QColor cell_ink = QColor(40, 6, 12);
    QColor fixed_cell = QColor(236, 196, 96); // the first row and column
    QColor note_ink = QColor(246, 236, 206);
    double title_points = 13;
    double cell_points = 10.5;
};

// A chart window of a table (the baccarat rules, the blackjack strategy grids): a top-most window
// with a caption and no control box, on a red ground or in its table's look (set_look). It never
// keeps the keyboard: whenever it becomes active it hands the focus back to its table. The table
// keeps it through TableWindow::open_chart().
class ChartWindow : public QWidget {
    Q_OBJECT
  public:
    // table: the window that keeps the keyboard; parent: the chart's owner, or none.
    ChartWindow(QWidget* table, QWidget* parent, Qt::WindowFlags extra_flags = {});

    // Puts the chart above every other window again.
    void make_topmost();

    // The chart in its table's look: ground, title, grids, notes.
    void set_look(const ChartLook& look);
    const ChartLook& look() const { return look_; }
    void style_title(QLabel* title) const;
    // Cream cells in dark ink, the first row and column in gold and bold, a gold rule.
    void style_grid(QTableWidget* grid) const;
    // Every column as wide as its widest text and a margin (the first row's captions wrapped
    // between words, their row as tall as they need), other rows of the given height, the grid
    // sized to show them all.
    void fit_grid(QTableWidget* grid, int row_height) const;
    static constexpr int kCellPadding = 8;
    void style_note(QLabel* note) const;
    // Beside the table (right of it, else left) when the screen has room, otherwise over the
    // table, centred across it and at its foot, where the player's own controls stay visible
    // above it.
    void place_by_table();

  protected:
    void give_focus_back();
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    QPointer<QWidget> table_;
    ChartLook look_;
};

} // namespace jkv
