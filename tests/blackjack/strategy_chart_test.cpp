// SPDX-License-Identifier: GPL-3.0-or-later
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

// Opens the strategy chart window over a plain 640 by 480 widget that stands in for the blackjack
// table. The tests pick a chart by name with show_chart, then fetch its grid and caption by index
// through the helpers in find.h. They check the layout, the cell texts, the window's place near
// its table and the return of focus. One chart window serves successive show_chart calls, so
// switching must hide the old grid and fit the window to the new one.
struct ChartWindow : ::testing::Test {
    // Members are built in the order written: the game fixture before any widget, and the table
    // before the chart that takes it as its argument.
    testing::GameFixture fx;
    QWidget* table = new QWidget;
    StrategyChart* chart = new StrategyChart(table);
    void SetUp() override {
        table->resize(640, 480);
        table->show();
    }
    // The grids are used unchecked, so all five must exist even while hidden. isVisible also needs
    // the chart window itself to be shown, so a count of 1 confirms that as well.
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
    // Every column as wide as the first, the grid just wide enough for them and its border.
    int columns = 0;
    for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(pairs->columnWidth(c), pairs->columnWidth(0)) << c;
        columns += pairs->columnWidth(c);
    }
    // The 4 pixels are all that is left for the border, so a scroll bar or a row header would
    // break the sum.
    EXPECT_EQ(columns + 4, pairs->width());
    // The caption is the chart's title, centred above the grid, the grid centred in the window.
    QLabel* caption = find_chart_caption(chart, 2);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), "Strategy for Splitting Pairs");
    EXPECT_LT(caption->geometry().bottom(), pairs->y());
    EXPECT_EQ(caption->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    // Whole-pixel halves can round either way, hence the allowance of one pixel.
    EXPECT_LE(std::abs(caption->geometry().center().x() - chart->width() / 2), 1);
    EXPECT_LE(std::abs(pairs->geometry().center().x() - chart->width() / 2), 1);
    EXPECT_TRUE(chart->rect().contains(pairs->geometry()));
    EXPECT_EQ(pairs->currentRow(), 0);
    EXPECT_EQ(pairs->currentColumn(), 0);
    // Kept from the 11-row chart to show that the window shrinks again for the 7-row one.
    const int tall = chart->height();

    chart->show_chart("HS Hard");
    EXPECT_FALSE(pairs->isVisible());
    QTableWidget* hard = find_chart_grid(chart, 0);
    EXPECT_TRUE(hard->isVisible());
    EXPECT_EQ(visible_grids(), 1);
    EXPECT_EQ(hard->rowCount(), 7);
    EXPECT_LT(chart->height(), tall);
    EXPECT_TRUE(chart->rect().contains(hard->geometry()));
    EXPECT_LT(find_chart_caption(chart, 0)->geometry().bottom(), hard->y());
}

TEST_F(ChartWindow, InTheTablesLookWithReadableTypeBesideOrOverItsTable) {
    table->move(40, 30);
    chart->show_chart("HS Soft");
    QTableWidget* g = find_chart_grid(chart, 1);
    EXPECT_NE(chart->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(chart->palette().color(QPalette::Window), chart->look().cloth);
    // Blank cells need an item too, as item(r, c) is used without a check.
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c) {
            // pointSizeF gives -1 for a font sized in pixels, so the fonts must be set in points.
            EXPECT_GE(g->item(r, c)->font().pointSizeF(), 10) << r << "," << c;
            // No text wider than its cell (the captions across the top wrap between words).
            const QFontMetrics fm(g->item(r, c)->font());
            const QString text = g->item(r, c)->text();
            for (const QString& part : r == 0 ? text.split(' ') : QStringList{text})
                EXPECT_LE(fm.horizontalAdvance(part), g->columnWidth(c)) << r << "," << c;
        }
    EXPECT_GE(find_chart_caption(chart, 1)->font().pointSizeF(), 12);
    // Next to the table or over it, never in a corner of the screen away from it.
    const QRect near = table->frameGeometry().adjusted(-16, -16, 16, 16);
    // The table's frame was widened by 16 pixels on each side, so a chart beside it with a small
    // gap still meets it.
    EXPECT_TRUE(near.intersects(chart->frameGeometry()))
        << chart->frameGeometry().x() << "," << chart->frameGeometry().y();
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
    // Fixed texts as well, so that the test does not rest on chart_cell alone.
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
    // Activation and the focus change that answers it arrive as events, so the loop is run before
    // the active window is read.
    QCoreApplication::processEvents();
    QTest::qWait(0);
    EXPECT_EQ(QApplication::activeWindow(), table);
}

} // namespace
} // namespace jkv::blackjack
