// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QTableWidget;
class QWidget;

namespace jkv {

// A read-only grid: no headers, scroll bars or frame; no editing, selection or keyboard focus.
QTableWidget* make_read_only_grid(int rows, int columns, QWidget* parent);

// Fills every cell with its text, centred; the first row and column, the fixed cells of a chart,
// on their own colour.
void fill_chart_grid(QTableWidget* grid, const std::function<QString(int row, int column)>& text,
                     QColor fixed_cells);

// A chart grid takes no clicks, yet is drawn in the colours of an enabled one.
void disable_keeping_colours(QTableWidget* grid);

} // namespace jkv
