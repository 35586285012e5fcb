// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/grid.h"

#include "chips/enabled_look.h"

#include <QHeaderView>
#include <QTableWidget>

namespace jkv {

// Builds and fills the table widgets used as printed charts. A grid is made bare here, given its
// texts by fill_chart_grid(), and may then be disabled with its enabled colours copied over the
// greyed ones.
QTableWidget* make_read_only_grid(int rows, int columns, QWidget* parent) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setFrameShape(QFrame::NoFrame);
    return grid;
}

void fill_chart_grid(QTableWidget* grid, const std::function<QString(int row, int column)>& text,
                     QColor fixed_cells) {
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            auto* item = new QTableWidgetItem(text(row, column));
            item->setTextAlignment(Qt::AlignCenter);
            // Cells (0, 3) and (2, 0) get the fixed colour, while (2, 3) keeps the grid's own
            // background.
            if (row == 0 || column == 0)
                item->setBackground(fixed_cells);
            // The grid owns the item from here on and deletes the one it replaces, so a grid can
            // be filled again.
            grid->setItem(row, column, item);
        }
}

void disable_keeping_colours(QTableWidget* grid) {
    keep_enabled_colours(grid, {QPalette::Text, QPalette::WindowText, QPalette::Base,
                                QPalette::Window, QPalette::Button, QPalette::ButtonText});
    grid->setEnabled(false);
}

} // namespace jkv
