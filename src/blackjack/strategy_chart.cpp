// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/strategy_chart.h"

#include "blackjack/strategy.h"
#include "chips/grid.h"
#include "shell/twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>

namespace jkv::blackjack {

namespace {
// Builds a grid and a caption for each of the five charts once, all hidden, and afterwards shows
// one pair at a time. show_chart finds the chart by name, hides every pair, puts the chosen
// caption above its centred grid and fixes the window's size around the two. The texts arrive in
// English from the strategy functions and are translated here.
constexpr int kMarginAt100 = 12; // pixels at 100 %, grown with the table
constexpr int kRowPx = 22;

QString caption_of(int k) {
    const std::string_view c = chart_caption(k);
    return QCoreApplication::translate("StrategyChart", std::string(c).c_str());
}
} // namespace

StrategyChart::StrategyChart(QWidget* table_window) : ChartWindow(table_window, nullptr) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Blackjack Strategy Grid"));
    // Closing destroys the window, so a pointer kept elsewhere does not outlive the close.
    setAttribute(Qt::WA_DeleteOnClose);
    ChartLook look;
    look.cloth = QColor(0, 84, 34); // the table's green felt
    look.cell_ink = QColor(8, 30, 14);
    set_look(look);

    for (int k = 0; k < kChartCount; ++k) {
        QTableWidget* g = make_read_only_grid(chart_rows(k), kChartColumns, this);
        g->setObjectName(QStringLiteral("grid%1").arg(k));
        g->setAccessibleName(caption_of(k));
        fill_chart_grid(
            g,
            [k](int r, int c) {
                return QCoreApplication::translate("StrategyChart", chart_cell(k, r, c).c_str());
            },
            look.fixed_cell);
        style_grid(g);
        fit_grid(g, kRowPx);
        // Columns of one width, so that the dealer's cards read as an even row.
        int widest = 0;
        for (int c = 0; c < g->columnCount(); ++c)
            widest = std::max(widest, g->columnWidth(c));
        for (int c = 0; c < g->columnCount(); ++c)
            g->setColumnWidth(c, widest);
        // The columns have just changed width, so the grid's width is set again; the height from
        // fit_grid stays.
        g->resize(widest * g->columnCount() + 4, g->height());
        disable_keeping_colours(g);
        g->hide();
        grids_[k] = g;

        auto* l = new QLabel(caption_of(k), this);
        l->setObjectName(QStringLiteral("label%1").arg(k));
        style_title(l);
        l->hide();
        captions_[k] = l;
    }
}

void StrategyChart::show_chart(const QString& name) {
    // Read before show(), which would make it true.
    const bool was_visible = isVisible();
    show();
    // show() leaves a minimized window minimized; the old chart and shown_ then stay as they were.
    if (isMinimized())
        return;
    for (int k = 0; k < kChartCount; ++k) {
        grids_[k]->hide();
        captions_[k]->hide();
    }
    const int k = chart_index(name.toStdString());
    QTableWidget* g = grids_[k];
    QLabel* l = captions_[k];
    l->adjustSize();
    const int margin = px_line(kMarginAt100);
    // The wider of the two sets the inner width: a 300 pixel grid with a 340 pixel caption gives
    // 340, and the grid moves in by 20 beyond the margin.
    const int inner = std::max(g->width(), l->width());
    l->setFixedWidth(inner);
    l->move(margin, margin);
    g->move(margin + (inner - g->width()) / 2, l->geometry().bottom() + px_line(8));
    const QSize size(inner + 2 * margin, g->geometry().bottom() + margin);
    // Compared before setFixedSize, after which the two would be equal.
    const bool resized = size != this->size();
    setFixedSize(size);
    g->show();
    l->show();
    g->setCurrentCell(0, 0);
    shown_ = k;
    // Switching between charts of equal size leaves an open window where it is.
    if (!was_visible || resized)
        place_by_table();
    show();
    make_topmost();
    give_focus_back();
}

} // namespace jkv::blackjack
