// SPDX-License-Identifier: GPL-3.0-or-later
#include "baccarat/baccarat_rules_chart.h"

#include "baccarat/coup.h"
#include "odds/true_return.h"

#include "find_by_name.h"
#include "shell/twips.h"
#include "support/game_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

namespace jkv::baccarat {
namespace {

// Checks the baccarat rules chart as a real window beside a parent window. The fixture shows and
// activates a plain widget as the table, then builds the chart on it; the tests switch modes with
// show_rules_chart() and read the result from the child widgets, found by object name. They cover
// which grid shows and how it is laid out, the returns text, the cells against chart_grid(), and
// the keyboard focus staying with the table. The focus test depends on the table having become
// active before the chart exists.
struct ChartFixture : ::testing::Test {
    jkv::testing::GameFixture fx;
    std::unique_ptr<QWidget> table = std::make_unique<QWidget>();
    BaccaratRulesChart* chart = nullptr;

    ChartFixture() {
        table->resize(640, 480);
        table->show();
        table->activateWindow();
        // EXPECT rather than ASSERT, because a constructor cannot use the return hidden in a fatal
        // assertion.
        EXPECT_TRUE(QTest::qWaitForWindowActive(table.get()));
        chart = new BaccaratRulesChart(table.get());
    }
    // Inside jkv the plain name testing means jkv::testing; GoogleTest's own namespace has to be
    // written ::testing.
    QTableWidget* grid(const char* name) const { return testing::find<QTableWidget>(*chart, name); }
    QLabel* title() const { return testing::find<QLabel>(*chart, "label"); }
    QLabel* returns() const { return testing::find<QLabel>(*chart, "returns"); }
};

TEST_F(ChartFixture, EachModeShowsItsGridAndTitleCentredInsideTheChart) {
    // Player comes twice, so the chart must also find its way back to a grid it had already
    // hidden.
    struct Case {
        ChartMode mode;
        const char* grid;
        const char* title;
    } cases[] = {
        {ChartMode::Player, "Player_Rules", "Player Rules for Baccarat"},
        {ChartMode::BankerDrew, "player_drew", "Banker Rules for Baccarat, Player Drew A Card"},
        {ChartMode::Player, "Player_Rules", "Player Rules for Baccarat"},
        {ChartMode::BankerStood, "Player_stood", "Banker Rules for Baccarat, Player Stood"},
    };
    for (const auto& c : cases) {
        chart->show_rules_chart(c.mode);
        EXPECT_TRUE(chart->isVisible());
        EXPECT_EQ(chart->mode(), c.mode);
        // Exactly the case's own grid may be visible; the other two must be hidden by the same
        // call.
        for (const char* name : {"Player_Rules", "Player_stood", "player_drew"})
            EXPECT_EQ(grid(name)->isVisible(), std::string_view(name) == c.grid) << c.title;
        EXPECT_EQ(title()->text(), c.title);
        // Title, grid and returns each have to keep 4 pixels away from every edge of the chart.
        const QRect inside = chart->rect().adjusted(4, 4, -4, -4);
        for (QWidget* w : {static_cast<QWidget*>(title()), static_cast<QWidget*>(grid(c.grid)),
                           static_cast<QWidget*>(returns())}) {
            EXPECT_TRUE(inside.contains(w->geometry()))
                << c.title << " " << w->objectName().toStdString();
            // Centred across the chart, within a pixel.
            EXPECT_LE(std::abs(w->geometry().center().x() - chart->rect().center().x()), 1)
                << c.title;
        }
        // From top to bottom: title, grid, returns, with no overlap between neighbours.
        EXPECT_LT(title()->geometry().bottom(), grid(c.grid)->y());
        EXPECT_LT(grid(c.grid)->geometry().bottom(), returns()->y());
        // The title on one line when the chart is wide enough for it.
        EXPECT_GE(title()->width(), title()->fontMetrics().horizontalAdvance(title()->text()));
    }
    chart->hide_rules_chart();
    EXPECT_FALSE(chart->isVisible());
}

TEST_F(ChartFixture, ShowsEveryBetsTrueReturnFromTheTablesRules) {
    chart->show_rules_chart(ChartMode::Player);
    const odds::BaccaratOdds o = odds::baccarat_odds();
    const QString text = returns()->text();
    // The expected figures are computed from the odds instead of being written out, so they follow
    // the rules. A return of 0.5 would have to read "50.00 %".
    for (double r : {o.player_return, o.banker_return, o.tie_return})
        EXPECT_TRUE(text.contains(QString::number(100 * r, 'f', 2) + QStringLiteral(" %")))
            << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("PLAYER")));
    EXPECT_TRUE(text.contains(QStringLiteral("BANKER")));
    EXPECT_TRUE(text.contains(QStringLiteral("TIE")));
}

TEST_F(ChartFixture, GridsHoldTheChartCellsReadablyAndTakeNoClicks) {
    for (const char* name : {"Player_Rules", "Player_stood", "player_drew"}) {
        QTableWidget* g = grid(name);
        // Maps the grid's object name back to the mode whose cells it should hold.
        const ChartMode mode = std::string_view(name) == "Player_Rules"   ? ChartMode::Player
                               : std::string_view(name) == "Player_stood" ? ChartMode::BankerStood
                                                                          : ChartMode::BankerDrew;
        const ChartGrid cells = chart_grid(mode);
        // Fatal, because the loops below index the grid by the sizes from chart_grid().
        ASSERT_EQ(g->rowCount(), cells.rows);
        ASSERT_EQ(g->columnCount(), cells.columns);
        int width = 0;
        for (int column = 0; column < cells.columns; ++column)
            width += g->columnWidth(column);
        // Every column shows: none cut off at the grid's right edge.
        EXPECT_LE(width, g->width()) << name;
        for (int row = 0; row < cells.rows; ++row)
            for (int column = 0; column < cells.columns; ++column) {
                const QTableWidgetItem* item = g->item(row, column);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->text(), QString::fromUtf8(cells.cell(row, column)));
                EXPECT_EQ(item->textAlignment(), int(Qt::AlignCenter));
                // The whole text fits its cell, in the cell's own font; the first row's
                // captions wrapped between words.
                const QFontMetrics fm(item->font());
                // Measured 4 pixels narrower than the column, with a height of 1000 so that the
                // height is no limit. Only the first row may wrap; text in the other rows must fit
                // unwrapped.
                const QRect text =
                    fm.boundingRect(QRect(0, 0, g->columnWidth(column) - 4, 1000),
                                    row == 0 ? int(Qt::TextWordWrap) : 0, item->text());
                EXPECT_LE(text.width() + 4, g->columnWidth(column))
                    << name << " " << item->text().toStdString();
                EXPECT_LE(text.height(), g->rowHeight(row))
                    << name << " " << item->text().toStdString();
            }
        // Readable type: at least 10 points.
        EXPECT_GE(g->font().pointSizeF(), 10.0) << name;
        // A disabled grid takes no clicks or selection, so it cannot draw the focus away from the
        // table.
        EXPECT_FALSE(g->isEnabled());
    }
}

TEST_F(ChartFixture, StaysOnTopAndGivesTheKeyboardBack) {
    chart->show_rules_chart(ChartMode::BankerDrew);
    EXPECT_EQ(chart->windowTitle(), "Baccaract Rules");
    EXPECT_TRUE(chart->windowFlags() & Qt::WindowStaysOnTopHint);
    QApplication::processEvents();
    EXPECT_TRUE(table->isActiveWindow());

    // Asks for activation outright; after two rounds of the event loop the table must be the
    // active window again.
    chart->activateWindow();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(table->isActiveWindow());
    EXPECT_FALSE(chart->isActiveWindow());

    // The click goes to the viewport because that is the widget that receives mouse events in an
    // item view.
    QTest::mouseClick(grid("player_drew")->viewport(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(table->isActiveWindow());
}

} // namespace
} // namespace jkv::baccarat
