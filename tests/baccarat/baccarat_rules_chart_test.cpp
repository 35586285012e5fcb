/*
 * Checks the chart of drawing rules against a shown and active table window: which of its three
 * grids each mode shows, the sizes in twips, the cell texts, and that it never keeps the keyboard.
 * show_rules_chart switches the mode of one and the same window, and the grids are already filled
 * before it is first called.
 */
#include "baccarat/baccarat_rules_chart.h"

#include "baccarat/coup.h"

#include "find_by_name.h"
#include "shell/twips.h"
#include "support/game_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

namespace jkv::baccarat {
namespace {

struct ChartFixture : ::testing::Test {
    jkv::testing::GameFixture fx;
    std::unique_ptr<QWidget> table = std::make_unique<QWidget>();
    BaccaratRulesChart* chart = nullptr;

    // The table has to be shown and active before the chart is made, because the focus test
    // expects activation to return to it. fx is declared above the table, so it is set up earlier
    // and outlives it.
    ChartFixture() {
        table->resize(640, 480);
        table->show();
        table->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(table.get()));
        chart = new BaccaratRulesChart(table.get());
    }
    QTableWidget* grid(const char* name) const { return testing::find<QTableWidget>(*chart, name); }
    QLabel* title() const { return testing::find<QLabel>(*chart, "label"); }
};

// Player mode comes twice, so that the return from the wide window to the narrow one is checked
// too: 3000, 8100, then 3000 again. With the title at 150, a narrow window leaves 150 on its right
// and the wide one 250.
TEST_F(ChartFixture, EachModeShowsItsGridTitleAndWidth) {
    struct Case {
        ChartMode mode;
        const char* grid;
        const char* title;
        int window_twips;
        int label_twips; // 300 narrower than the narrow window, 400 than the wide one
    } cases[] = {
        {ChartMode::Player, "Player_Rules", "Player Rules for Baccarat", 3000, 2700},
        {ChartMode::BankerDrew, "player_drew", "Banker Rules for Baccarat, Player Drew A Card",
         8100, 7700},
        {ChartMode::Player, "Player_Rules", "Player Rules for Baccarat", 3000, 2700},
        {ChartMode::BankerStood, "Player_stood", "Banker Rules for Baccarat, Player Stood", 3000,
         2700},
    };
    for (const auto& c : cases) {
        chart->show_rules_chart(c.mode);
        EXPECT_TRUE(chart->isVisible());
        EXPECT_EQ(chart->mode(), c.mode);
        // Exactly the grid of the current mode may be visible; the other two must have been hidden
        // by the switch.
        for (const char* name : {"Player_Rules", "Player_stood", "player_drew"})
            EXPECT_EQ(grid(name)->isVisible(), std::string_view(name) == c.grid) << c.title;
        EXPECT_EQ(title()->text(), c.title);
        EXPECT_EQ(chart->width(), px(c.window_twips)) << c.title;
        EXPECT_EQ(title()->width(), px(c.label_twips)) << c.title;
        EXPECT_EQ(title()->x(), px(150));
    }
    chart->hide_rules_chart();
    EXPECT_FALSE(chart->isVisible());
}

TEST_F(ChartFixture, GridsHoldTheChartCellsAndTakeNoClicks) {
    struct Case {
        ChartMode mode;
        QTableWidget* grid;
        std::vector<int> column_twips;
    } cases[] = {
        {ChartMode::Player, grid("Player_Rules"), {1900, 1100}},
        {ChartMode::BankerStood, grid("Player_stood"), {1900, 1100}},
        {ChartMode::BankerDrew, grid("player_drew"), {1900, kDrewColumnTwips}},
    };
    for (const auto& c : cases) {
        // The expected texts come from the same chart_grid data, so this checks the transfer into
        // the widgets, not the rules themselves.
        const ChartGrid cells = chart_grid(c.mode);
        ASSERT_EQ(c.grid->rowCount(), cells.rows);
        ASSERT_EQ(c.grid->columnCount(), cells.columns);
        for (int row = 0; row < cells.rows; ++row)
            for (int column = 0; column < cells.columns; ++column) {
                const QTableWidgetItem* item = c.grid->item(row, column);
                // Stops here on an empty cell, since the next lines dereference the item.
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->text(), QString::fromUtf8(cells.cell(row, column)));
                EXPECT_EQ(item->textAlignment(), int(Qt::AlignCenter));
            }
        EXPECT_EQ(c.grid->columnWidth(0), px(c.column_twips[0]));
        EXPECT_EQ(c.grid->columnWidth(1), px(c.column_twips[1]));
        EXPECT_EQ(c.grid->pos(), QPoint(0, 0));
        EXPECT_FALSE(c.grid->isEnabled());
    }
    EXPECT_EQ(grid("Player_Rules")->width(), px(3000));
    // The grid keeps its own width of 10000 although its window is 8100 wide in this mode.
    EXPECT_EQ(grid("player_drew")->width(), px(10000));
}

TEST_F(ChartFixture, StaysOnTopAndGivesTheKeyboardBack) {
    chart->show_rules_chart(ChartMode::BankerDrew);
    EXPECT_EQ(chart->windowTitle(), "Baccaract Rules");
    EXPECT_TRUE(chart->windowFlags() & Qt::WindowStaysOnTopHint);
    QApplication::processEvents();
    EXPECT_TRUE(table->isActiveWindow());

    chart->activateWindow();
    // Activation changes travel as events, so they are processed twice: the chart may first become
    // active and then hand the activation back.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(table->isActiveWindow());
    EXPECT_FALSE(chart->isActiveWindow());

    // The grid is disabled, and a click on it must not draw the keyboard away from the table
    // either.
    QTest::mouseClick(grid("player_drew")->viewport(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(table->isActiveWindow());
}

} // namespace
} // namespace jkv::baccarat
