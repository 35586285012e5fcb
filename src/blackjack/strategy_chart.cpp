#include "blackjack/strategy_chart.h"

#include "blackjack/strategy.h"
#include "chips/fonts.h"
#include "chips/grid.h"
#include "shell/twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace jkv::blackjack {

namespace {
// Width of column 0 and height of row 0; with the grid lines every cell is 600 x 240 twips.
constexpr double kColumnWidth = 580;
constexpr double kRowHeight = 216;
constexpr double kColumnPitch = kColumnWidth + 20;
constexpr double kRowPitch = kRowHeight + 24;

QFont grid_font() {
    return table_font(QStringLiteral("Times New Roman"), 7.5);
}
} // namespace

StrategyChart::StrategyChart(QWidget* table_window) : ChartWindow(table_window, nullptr) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Blackjack Strategy Grid"));
    setAttribute(Qt::WA_DeleteOnClose);

    for (int k = 0; k < kChartCount; ++k) {
        const int rows = chart_rows(k);
        QTableWidget* g = make_read_only_grid(rows, kChartColumns, this);
        g->setObjectName(QStringLiteral("grid%1").arg(k));
        g->setAccessibleName(
            QString::fromUtf8(chart_caption(k).data(), static_cast<int>(chart_caption(k).size())));
        g->horizontalHeader()->setMinimumSectionSize(1);
        g->verticalHeader()->setMinimumSectionSize(1);
        g->horizontalHeader()->setDefaultSectionSize(px(kColumnPitch));
        g->verticalHeader()->setDefaultSectionSize(px(kRowPitch));
        g->setFont(grid_font());
        fill_chart_grid(
            g, [k](int r, int c) { return QString::fromStdString(chart_cell(k, r, c)); },
            QColor(192, 192, 192));
        disable_keeping_colours(g);
        g->hide();
        grids_[k] = g;

        auto* l = new QLabel(
            QString::fromUtf8(chart_caption(k).data(), static_cast<int>(chart_caption(k).size())),
            this);
        l->setObjectName(QStringLiteral("label%1").arg(k));
        l->setFont(table_font(QStringLiteral("Arial"), 8));
        l->adjustSize();
        l->hide();
        captions_[k] = l;
    }
}

void StrategyChart::show_chart(const QString& name) {
    show();
    if (isMinimized())
        return;
    for (int k = 0; k < kChartCount; ++k) {
        grids_[k]->hide();
        captions_[k]->hide();
    }
    const int k = chart_index(name.toStdString());
    QTableWidget* g = grids_[k];
    QLabel* l = captions_[k];
    const ChartLayout lay = chart_layout(g->rowCount(), g->columnCount(), kColumnWidth, kRowHeight,
                                         twips(l->width()), twips(l->height()));
    g->setGeometry(0, 0, px(lay.grid_width), px(lay.grid_height));
    l->move(px(lay.label_left), px(lay.label_top));
    setFixedSize(px(lay.window_width), px(lay.window_height));
    g->show();
    l->show();
    g->setCurrentCell(0, 0);
    shown_ = k;
    show();
    make_topmost();
    give_focus_back();
}

} // namespace jkv::blackjack
