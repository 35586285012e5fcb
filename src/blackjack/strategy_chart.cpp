#include "blackjack/strategy_chart.h"

#include "blackjack/strategy.h"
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
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPointSizeF(7.5);
    return f;
}
} // namespace

Form2::Form2(QWidget* table_window) : ChartWindow(table_window, nullptr) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Blackjack Strategy Grid"));
    setAttribute(Qt::WA_DeleteOnClose);

    for (int k = 0; k < kChartCount; ++k) {
        const int rows = chart_rows(k);
        auto* g = new QTableWidget(rows, kChartColumns, this);
        g->setObjectName(QStringLiteral("grid%1").arg(k));
        g->setAccessibleName(
            QString::fromUtf8(chart_caption(k).data(), static_cast<int>(chart_caption(k).size())));
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        g->horizontalHeader()->setMinimumSectionSize(1);
        g->verticalHeader()->setMinimumSectionSize(1);
        g->horizontalHeader()->setDefaultSectionSize(px(kColumnPitch));
        g->verticalHeader()->setDefaultSectionSize(px(kRowPitch));
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setFrameShape(QFrame::NoFrame);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionMode(QAbstractItemView::NoSelection);
        g->setFocusPolicy(Qt::NoFocus);
        g->setFont(grid_font());
        // Disabled so that no cell can be selected, but drawn in full colour.
        QPalette p = g->palette();
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::Base, QPalette::Window})
            p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
        g->setPalette(p);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kChartColumns; ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(chart_cell(k, r, c)));
                item->setTextAlignment(Qt::AlignCenter);
                if (r == 0 || c == 0)
                    item->setBackground(QColor(192, 192, 192));
                g->setItem(r, c, item);
            }
        g->setEnabled(false);
        g->hide();
        grid[k] = g;

        auto* l = new QLabel(
            QString::fromUtf8(chart_caption(k).data(), static_cast<int>(chart_caption(k).size())),
            this);
        l->setObjectName(QStringLiteral("label%1").arg(k));
        QFont lf(QStringLiteral("Liberation Sans"));
        lf.setPointSizeF(8);
        l->setFont(lf);
        l->adjustSize();
        l->hide();
        label[k] = l;
    }
}

void Form2::show_chart(const QString& name) {
    show();
    if (isMinimized())
        return;
    for (int k = 0; k < kChartCount; ++k) {
        grid[k]->hide();
        label[k]->hide();
    }
    const int k = chart_index(name.toStdString());
    QTableWidget* g = grid[k];
    QLabel* l = label[k];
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
