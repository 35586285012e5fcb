#include "blackjack/strategy.h"
#include "blackjack/strategy_chart.h"
#include "find.h"
#include "shell/twips.h"
#include "support/game_fixture.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace jkv::blackjack {
namespace {

struct ChartWindow : ::testing::Test {
    testing::GameFixture fx;
    QWidget* table = new QWidget;
    StrategyChart* chart = new StrategyChart(table);
    void SetUp() override {
        table->resize(640, 480);
        table->show();
    }
    int visible_grids() const {
        int n = 0;
        for (int k = 0; k < 5; ++k)
            n += find_chart_grid(chart, k)->isVisible() ? 1 : 0;
        return n;
    }
};

TEST_F(ChartWindow, PairsChartThenHardHandsChart) {
    chart->show_chart("Split");
    QTableWidget* pairs = find_chart_grid(chart, 2);
    EXPECT_TRUE(pairs->isVisible());
    EXPECT_EQ(visible_grids(), 1);
    EXPECT_EQ(pairs->rowCount(), 11);
    EXPECT_EQ(pairs->columnCount(), 11);
    // Just wide enough for the 11 columns, every column as wide as the first.
    EXPECT_EQ(chart->width(), pairs->width());
    int columns = 0;
    for (int c = 0; c < 11; ++c)
        columns += pairs->columnWidth(c);
    EXPECT_EQ(columns, pairs->width());
    QLabel* caption = find_chart_caption(chart, 2);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), "Strategy for Splitting Pairs");
    EXPECT_EQ(caption->y(), pairs->height() + px(100));
    EXPECT_LE(std::abs(caption->x() + caption->width() / 2 - pairs->width() / 2), 1);
    EXPECT_EQ(chart->height(), pairs->height() + caption->height() + px(600));
    EXPECT_EQ(pairs->currentRow(), 0);
    EXPECT_EQ(pairs->currentColumn(), 0);
    const int tall = chart->height();

    chart->show_chart("HS Hard");
    EXPECT_FALSE(pairs->isVisible());
    EXPECT_TRUE(find_chart_grid(chart, 0)->isVisible());
    EXPECT_EQ(visible_grids(), 1);
    EXPECT_EQ(find_chart_grid(chart, 0)->rowCount(), 7);
    EXPECT_LT(chart->height(), tall);
    EXPECT_EQ(chart->height(), find_chart_grid(chart, 0)->height() +
                                   find_chart_caption(chart, 0)->height() + px(600));
    EXPECT_EQ(find_chart_grid(chart, 0)->height(), 7 * pairs->height() / 11);
}

TEST_F(ChartWindow, CellsAreTheChartsAndCannotBeSelected) {
    chart->show_chart("DD Hard");
    QTableWidget* g = find_chart_grid(chart, 3);
    EXPECT_FALSE(g->isEnabled());
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c) {
            EXPECT_EQ(g->item(r, c)->text().toStdString(), chart_cell(3, r, c));
            EXPECT_EQ(g->item(r, c)->textAlignment(), Qt::AlignCenter);
        }
    EXPECT_EQ(g->item(3, 9)->text(), "");
    EXPECT_EQ(g->item(3, 10)->text(), "DD");
}

TEST_F(ChartWindow, UnknownNameShowsTheFirstChartAndStaysOnTop) {
    chart->show_chart("whatever");
    EXPECT_TRUE(find_chart_grid(chart, 0)->isVisible());
    EXPECT_EQ(chart->shown_chart(), 0);
    EXPECT_TRUE(chart->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(chart->windowTitle(), "Blackjack Strategy Grid");
}

TEST_F(ChartWindow, ActivatingTheChartHandsFocusBackToTheTable) {
    chart->show_chart("HS Soft");
    chart->activateWindow();
    QCoreApplication::processEvents();
    QTest::qWait(0);
    EXPECT_EQ(QApplication::activeWindow(), table);
}

} // namespace
} // namespace jkv::blackjack
