// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_made_history.h"
#include "history/recorder.h"
#include "history/statistics_window.h"
#include "roulette/bet_menu.h"
#include "roulette/roulette_window.h"
#include "shell/number_display.h"
#include "shell/shared_state.h"
#include "slots/slot_machine_window.h"
#include "support/find.h"
#include "support/game_fixture.h"
#include "support/table_fixture.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace jkv::history {
namespace {

using jkv::testing::GameFixture;
using jkv::testing::TableFixture;

using jkv::testing::find;

// The hand-made history recorded through the program's recorder: the first session's rounds
// written before this run, the second session's in it.
struct StatisticsWindowTest : ::testing::Test {
    // Built before the constructor's body runs, so history_file() already points into this
    // fixture's own data folder when the body first asks for it.
    GameFixture fx;
    StatisticsWindowTest() {
        {
            // The block closes this connection before the recorder is used on the same file.
            // Rounds written through it count as an earlier session, which is what makes the two
            // scopes differ: 5 rounds in the session, 10 over all time.
            HistoryDatabase earlier;
            EXPECT_TRUE(earlier.open(history_file()));
            for (const auto& r : testing::hand_made_rounds()) {
                if (r.session == 1) {
                    EXPECT_TRUE(earlier.record(r.record));
                }
            }
        }
        // Recorded after the earlier five, so they are rounds 6 to 10 of the history. The file is
        // reached through the shared recorder, the one the window reads from.
        for (const auto& r : testing::hand_made_rounds()) {
            if (r.session == 2) {
                EXPECT_TRUE(record_round(r.record));
            }
        }
        // Made last, so the grids and charts are filled from a history that already holds both
        // sessions.
        window = new StatisticsWindow;
        window->show();
    }
    // Null again once a test has deleted the window itself; the helpers below need it set.
    StatisticsWindow* window = nullptr;
    QTableWidget* totals() { return find<QTableWidget>(window, "totals"); }
    QComboBox* scope() { return find<QComboBox>(window, "scope"); }
    // The row of a table by its caption, its cells as shown.
    QStringList row(const QString& caption) {
        // Rows are looked up by caption, so a test does not depend on the order of the tables.
        // Every cell must have an item, as its text is read without a check.
        QTableWidget* t = totals();
        for (int r = 0; r < t->rowCount(); ++r) {
            if (t->verticalHeaderItem(r)->text() != caption)
                continue;
            QStringList cells;
            for (int c = 0; c < t->columnCount(); ++c)
                cells << t->item(r, c)->text();
            return cells;
        }
        // Marks the test as failed without stopping it. The empty list then differs from the
        // caller's cells, so the expected ones are printed too.
        ADD_FAILURE() << "no row " << caption.toStdString();
        return {};
    }
    // Takes the first series of the chart. A chart with no series, or with another kind in first
    // place, gives null, and the callers use the result unchecked: even a cleared history must
    // leave an empty line on the chart.
    QLineSeries* bankroll() {
        return qobject_cast<QLineSeries*>(
            find<QChartView>(window, "bankroll_chart")->chart()->series().value(0));
    }
    QChartView* view(const char* name) { return find<QChartView>(window, name); }
    // The value axis up the side of a chart.
    static QValueAxis* value_axis(QChartView* v) {
        // The orientation alone is not enough to go by, as an axis of categories or another kind
        // may stand upright too; the cast picks the one with min, max and ticks.
        for (QAbstractAxis* a : v->chart()->axes(Qt::Vertical))
            if (auto* values = qobject_cast<QValueAxis*>(a))
                return values;
        return nullptr;
    }
    // Every text the chart shows (title, tick labels, bar labels) as drawn, once laid out.
    static QStringList drawn_texts(QChartView* v) {
        // Repeated because handling a resize or layout event can post further work, and the texts
        // are in their final place only after that.
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
        QStringList texts;
        // Graphics items are not QObjects, hence dynamic_cast and not qobject_cast. Hidden texts
        // are passed over, and simplified() turns a line break inside a label into a single space
        // so that it compares equal to the plain name.
        for (QGraphicsItem* item : v->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                texts << text->toPlainText().simplified();
        return texts;
    }
    void choose_spread(const char* id) {
        // Chosen by the id stored with the entry, not by its caption or place. An id that is not
        // in the list gives index -1, which leaves the box with no choice.
        auto* table = find<QComboBox>(window, "spread_table");
        table->setCurrentIndex(table->findData(QString::fromLatin1(id)));
    }
    QStringList spread_categories() {
        QChart* chart = find<QChartView>(window, "spread_chart")->chart();
        // Axes of both directions are searched, so the helper holds whichever way the bars run. No
        // category axis gives an empty list, the same answer as for a table with no results.
        for (QAbstractAxis* a : chart->axes())
            if (auto* bars = qobject_cast<QBarCategoryAxis*>(a))
                return bars->categories();
        return {};
    }
};

// Net is won less wagered and the return is won over wagered: in the session 110.00 - 65.00 =
// 45.00 and 110 / 65 = 169.2 %; over all time 500 / 155 = 322.6 %. Slots has nothing wagered, so
// there is no ratio to show and its return is a dash.
TEST_F(StatisticsWindowTest, ShowsTheSessionAndAllTimePerTable) {
    EXPECT_EQ(window->objectName(), "Statistics");
    EXPECT_TRUE(find<QLabel>(window, "status")->text().startsWith("Rounds are recorded in "));
    // Rounds, wagered, won, net, return, biggest win, winning and losing streaks.
    EXPECT_EQ(row("All tables"),
              (QStringList{"5", "65.00", "110.00", "45.00", "169.2 %", "30.00", "3", "1"}));
    EXPECT_EQ(row("Roulette"),
              (QStringList{"2", "15.00", "20.00", "5.00", "133.3 %", "10.00", "1", "1"}));
    EXPECT_EQ(row("Slots"), (QStringList{"0", "0.00", "0.00", "0.00", "-", "0.00", "0", "0"}));
    EXPECT_EQ(bankroll()->count(), 5);

    // The entries of the box follow the scopes: index 0 is the session, shown at first, and index
    // 1 all time. The other tests choose by the same indices.
    scope()->setCurrentIndex(1);
    EXPECT_EQ(window->scope(), Scope::AllTime);
    EXPECT_EQ(row("All tables"),
              (QStringList{"10", "155.00", "500.00", "345.00", "322.6 %", "350.00", "3", "2"}));
    EXPECT_EQ(row("Blackjack"),
              (QStringList{"5", "70.00", "120.00", "50.00", "171.4 %", "30.00", "2", "1"}));
    EXPECT_EQ(bankroll()->count(), 10);
    // A point's x is the round's place in the scope, counted from 1, and its y the bankroll after
    // that round in dollars. There is one point per round, so the tenth round is at index 9.
    EXPECT_EQ(bankroll()->at(0), QPointF(1, 10350));
    EXPECT_EQ(bankroll()->at(9), QPointF(10, 10045));
}

// Rows of a grid by their captions, the cells as shown.
QStringList grid_row(QTableWidget* t, const QString& caption) {
    for (int r = 0; r < t->rowCount(); ++r) {
        if (t->verticalHeaderItem(r)->text() != caption)
            continue;
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c)
            cells << t->item(r, c)->text();
        return cells;
    }
    ADD_FAILURE() << "no row " << caption.toStdString();
    return {};
}

// The hand-made rounds hold no decisions. With a count of 0 the share of the loss must be a dash
// rather than 0 %, in both scopes and also for the tables that did lose money.
TEST_F(StatisticsWindowTest, NoDecisionsYetNoShareOfTheLoss) {
    QTableWidget* decisions = find<QTableWidget>(window, "decisions");
    ASSERT_NE(decisions, nullptr);
    for (int s : {0, 1}) {
        scope()->setCurrentIndex(s);
        ASSERT_EQ(decisions->rowCount(), 3);
        for (const char* caption : {"Blackjack", "Poker", "All tables"})
            EXPECT_EQ(grid_row(decisions, caption), (QStringList{"0", "0", "0.00", "-"}))
                << caption;
        // A line along nought over the scope's rounds.
        auto* cost = qobject_cast<QLineSeries*>(view("cost_chart")->chart()->series().value(0));
        ASSERT_NE(cost, nullptr);
        // Rounds without a decision still get a point, so the line is as long as the bankroll's: 5
        // in the session, 10 over all time.
        EXPECT_EQ(cost->count(), s == 0 ? 5 : 10);
        for (const QPointF& p : cost->points())
            EXPECT_EQ(p.y(), 0);
    }
}

// In German the totals take the language's separators: a decimal comma, a no-break space before
// the percent sign. The history itself is unchanged.
TEST_F(StatisticsWindowTest, TheTotalsAreWrittenAsTheLanguageShownWritesNumbers) {
    // The display locale is shared by the whole process. Resetting it in a destructor puts the
    // plain form back however the test is left; otherwise later tests would read 65,00 where they
    // expect 65.00.
    struct PlainAgain {
        ~PlainAgain() { set_display_locale(std::nullopt); }
    } plain_again;
    set_display_locale(QLocale(QLocale::German, QLocale::Germany));
    // The cells hold finished text from when the window was filled, so they have to be written
    // again after the locale changes.
    window->refresh();
    EXPECT_EQ(row("All tables"), (QStringList{"5", "65,00", "110,00", "45,00",
                                              QStringLiteral("169,2\u00a0%"), "30,00", "3", "1"}));
    // 1234567 cents are 12345.67 dollars. German groups the thousands with a point, while the
    // plain form further down does not group at all.
    EXPECT_EQ(money_text(Money::cents(1234567)), QStringLiteral("12.345,67"));
    EXPECT_EQ(money_text(-Money::cents(1234567)), QStringLiteral("-12.345,67"));
    set_display_locale(std::nullopt);
    EXPECT_EQ(money_text(Money::cents(1234567)), QStringLiteral("12345.67"));
    // A unit is a ten-thousandth of a dollar. Amounts finer than a cent get the extra decimals
    // instead of being rounded to 0.00.
    EXPECT_EQ(money_text(Money::from_units(5)), QStringLiteral("0.0005"));
}

TEST_F(StatisticsWindowTest, SpreadOfTheChosenTable) {
    scope()->setCurrentIndex(1);
    auto* table = find<QComboBox>(window, "spread_table");
    table->setCurrentIndex(table->findData(QStringLiteral("form50")));
    // Compared as a list, so the order of the bars is held as well as their names.
    EXPECT_EQ(spread_categories(), (QStringList{"17", "5", "00"}));
    table->setCurrentIndex(table->findData(QStringLiteral("form1")));
    EXPECT_EQ(spread_categories(), (QStringList{"Win", "Blackjack", "Lose", "Push"}));
    // Nothing of the table shown before is left on the chart.
    const QStringList drawn = drawn_texts(view("spread_chart"));
    // The axis could be right while items of the former table are still in the scene, so what is
    // drawn is checked too. 17 and 00 are results of the roulette table just shown and cannot
    // belong to blackjack.
    EXPECT_TRUE(drawn.contains("Blackjack")) << drawn.join("|").toStdString();
    EXPECT_FALSE(drawn.contains("17"));
    EXPECT_FALSE(drawn.contains("00"));
    // The ten hand-made rounds are all roulette or blackjack, five of each, so this table has no
    // results and no bars.
    table->setCurrentIndex(table->findData(QStringLiteral("form30")));
    EXPECT_TRUE(spread_categories().isEmpty());
}

// Counts go up in whole numbers from nought to a whole step at or above the most.
TEST_F(StatisticsWindowTest, CountsAreTickedInWholeNumbers) {
    // The labels stand for the whole axis: they start at 0 and are 1 apart, so their number is the
    // tick count and one less is the maximum. For 0, 1, 2 that is 3 ticks and a maximum of 2.
    struct Case {
        int scope;
        const char* table;
        QStringList labels;
    };
    const Case cases[] = {
        {0, "form50", {"0", "1"}},      // "00" and "5" once each
        {1, "form50", {"0", "1", "2"}}, // "17" and "5" twice
        {1, "form1", {"0", "1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        scope()->setCurrentIndex(c.scope);
        choose_spread(c.table);
        QValueAxis* counts = value_axis(view("spread_chart"));
        ASSERT_NE(counts, nullptr);
        EXPECT_EQ(counts->min(), 0);
        EXPECT_EQ(counts->max(), c.labels.size() - 1);
        EXPECT_EQ(counts->tickCount(), c.labels.size());
        const QStringList drawn = drawn_texts(view("spread_chart"));
        for (const QString& label : c.labels)
            EXPECT_TRUE(drawn.contains(label)) << label.toStdString();
    }
}

// The bankroll axis goes in steps of 1, 2 or 5 times a power of ten, between multiples of the
// step that take in the whole line, the dollars grouped by thousands.
TEST_F(StatisticsWindowTest, TheBankrollAxisTakesRoundSteps) {
    // The room for ticks differs with the height of the window, so the choice of step is tried at
    // three sizes, each with both scopes.
    for (const QSize size : {QSize(820, 600), QSize(1000, 900), window->minimumSize()}) {
        SCOPED_TRACE(size.height());
        window->resize(size);
        for (int s : {0, 1}) {
            scope()->setCurrentIndex(s);
            QValueAxis* dollars = value_axis(view("bankroll_chart"));
            ASSERT_NE(dollars, nullptr);
            ASSERT_GE(dollars->tickCount(), 2);
            // There is one step fewer than there are ticks: an axis from 9900 to 10400 with 6
            // ticks has a step of 500 / 5 = 100. Rounding drops the noise of the division of
            // doubles.
            const auto step =
                std::llround((dollars->max() - dollars->min()) / (dollars->tickCount() - 1));
            // Taking off the trailing zeros leaves the leading digit of a round step: 200 becomes
            // 20, then 2. A step of 250 would end as 25 and fail.
            long long mantissa = step;
            while (mantissa % 10 == 0)
                mantissa /= 10;
            EXPECT_TRUE(mantissa == 1 || mantissa == 2 || mantissa == 5) << step;
            // With both ends on multiples of the step, every tick between them falls on one too.
            EXPECT_EQ(std::llround(dollars->min()) % step, 0) << dollars->min();
            EXPECT_EQ(std::llround(dollars->max()) % step, 0) << dollars->max();
            EXPECT_LE(dollars->tickCount(), 11);
            for (const QPointF& p : bankroll()->points()) {
                EXPECT_GE(p.y(), dollars->min());
                EXPECT_LE(p.y(), dollars->max());
            }
            EXPECT_GT(dollars->min(), 9995 - 2 * step); // no empty step below the line
            const QStringList drawn = drawn_texts(view("bankroll_chart"));
            // Walks the ticks from the bottom up and looks for each as drawn text, since an axis
            // can have the right range and still leave out or cut a label. The US English locale
            // gives the grouping, as in 10,000.
            for (long long v = std::llround(dollars->min()); v <= dollars->max(); v += step)
                EXPECT_TRUE(
                    drawn.contains(QLocale(QLocale::English, QLocale::UnitedStates).toString(v)))
                    << v;
            EXPECT_TRUE(drawn.contains("10,000")); // every round step under 10000 divides it
        }
    }
}

// Names of results longer than their bars are wide are shown whole, tilted when they must be,
// at every size of the window.
TEST_F(StatisticsWindowTest, ResultNamesAreNeverCut) {
    const QStringList hands = {"Royal Flush",     "Straight Flush", "Four of a Kind",  "Full House",
                               "Flush",           "Straight",       "Three of a Kind", "Two Pair",
                               "Jacks or Better", "Nothing"};
    Money bankroll = fx.player.bankroll.balance();
    for (const QString& hand : hands) {
        // One round for each hand, so that all ten names need a bar of their own at the same time,
        // the tightest case for the labels.
        RoundRecord r;
        r.table = QStringLiteral("form30");
        r.wagers.push_back({QStringLiteral("Hand"), QString(), Money::dollars(5)});
        r.result = hand;
        r.outcome = hand;
        r.bankroll_after = bankroll;
        ASSERT_TRUE(record_round(r));
    }
    choose_spread("form30");
    // Stops here if a hand is missing, as the checks of the drawn names would then say little.
    ASSERT_EQ(spread_categories().size(), hands.size());
    for (const QSize size : {QSize(820, 600), window->minimumSize(), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        const QStringList drawn = drawn_texts(view("spread_chart"));
        for (const QString& hand : hands)
            EXPECT_TRUE(drawn.contains(hand)) << hand.toStdString();
        // Looks for both signs of a shortened text, the single ellipsis character U+2026 and three
        // full stops, in the title and the number labels as well as the names.
        for (const QString& text : drawn)
            EXPECT_FALSE(text.contains(QChar(0x2026)) || text.endsWith("..."))
                << text.toStdString();
        // Asks the axis itself, which knows of a cut label even where the drawn text does not show
        // it.
        for (QAbstractAxis* axis : view("spread_chart")->chart()->axes())
            EXPECT_FALSE(axis->labelsTruncated());
    }
}

// Every row of the totals is one line high, the widest figures and a narrow window included.
TEST_F(StatisticsWindowTest, TheTotalsRowsAreAllAsHigh) {
    // A stake of 5 that pays 4000 makes the money columns and the return far wider than the
    // hand-made rounds do, which is what could push a cell onto a second line.
    RoundRecord r;
    r.table = QStringLiteral("form30");
    r.wagers.push_back({QStringLiteral("Hand"), QString(), Money::dollars(5)});
    r.paid = Money::dollars(4000);
    r.result = r.outcome = QStringLiteral("Royal Flush");
    r.bankroll_after = Money::dollars(14045);
    ASSERT_TRUE(record_round(r));
    // Narrower and then wider again, so that rows made higher at one width and not brought back
    // would be noticed.
    for (const int width : {820, 720, 1400}) {
        SCOPED_TRACE(width);
        window->resize(width, 600);
        QCoreApplication::processEvents();
        QTableWidget* t = totals();
        // The rows are compared with the first, so a grid with too few of them would pass without
        // having shown anything.
        ASSERT_GT(t->rowCount(), 5);
        // This row is an index and hides the fixture's row() inside the loop.
        for (int row = 1; row < t->rowCount(); ++row)
            EXPECT_EQ(t->rowHeight(row), t->rowHeight(0))
                << t->verticalHeaderItem(row)->text().toStdString();
        // Equal heights alone would also hold if every row had wrapped; less than two lines of the
        // font rules that out.
        EXPECT_LT(t->rowHeight(0), 2 * t->fontMetrics().height());
    }
}

// Every heading and figure of the grids is shown whole, without scrolling, at the window's least
// width and wider, the widest figures included.
TEST_F(StatisticsWindowTest, TheGridsHeadingsAndFiguresAreNeverCut) {
    RoundRecord r;
    r.table = QStringLiteral("form30");
    r.wagers.push_back({QStringLiteral("Hand"), QString(), Money::dollars(5)});
    r.paid = Money::dollars(4000);
    r.result = r.outcome = QStringLiteral("Royal Flush");
    r.bankroll_after = Money::dollars(14045);
    // The cost is in units of a ten-thousandth, so this one is 12345.6789, with all four decimals
    // to be shown, and is the widest figure of the decisions grid.
    r.decisions = {{"KH", "AH KH QH JH TH", Money::from_units(123456789)}};
    ASSERT_TRUE(record_round(r));
    // 0 stands for the least width: std::max below raises it to the window's minimum.
    for (const int width : {0, 820, 1400}) {
        SCOPED_TRACE(width);
        window->resize(std::max(width, window->minimumWidth()), window->height());
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
        for (const char* name : {"totals", "decisions"}) {
            SCOPED_TRACE(name);
            QTableWidget* grid = find<QTableWidget>(window, name);
            // QTableView makes sizeHintForColumn() protected, while it is public in
            // QAbstractItemView, so it is called through a pointer to the base class.
            const QAbstractItemView* view = grid;
            // Columns that together are no wider than the viewport need no scrolling sideways.
            EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
            for (int c = 0; c < grid->columnCount(); ++c) {
                // A column has two lower bounds, the room its heading asks for and the room its
                // widest cell asks for; the second is checked next.
                EXPECT_GE(grid->columnWidth(c), grid->horizontalHeader()->sectionSizeHint(c))
                    << grid->horizontalHeaderItem(c)->text().toStdString();
                EXPECT_GE(grid->columnWidth(c), view->sizeHintForColumn(c)) << c;
            }
            // The room left is shared out: the grid is filled across.
            EXPECT_GE(grid->horizontalHeader()->length(), grid->viewport()->width() - 1);
        }
    }
}

// The charts take the room the window gives them as it is resized, both ways.
TEST_F(StatisticsWindowTest, TheChartsGrowAndShrinkWithTheWindow) {
    QCoreApplication::processEvents();
    // Handles the pending events before reading, so that each call gives the sizes after the
    // latest resize has reached the layout.
    auto sizes = [&] {
        QCoreApplication::processEvents();
        return std::pair{view("bankroll_chart")->chart()->size(),
                         view("spread_chart")->chart()->size()};
    };
    const auto [bankroll_before, spread_before] = sizes();
    window->resize(window->width() * 2, window->height() * 2);
    const auto [bankroll_big, spread_big] = sizes();
    // Somewhat less than double is enough across, as margins of a fixed width do not grow. The
    // heights must more than double, which can happen only if the rest of the window takes less
    // than its share of the new room.
    EXPECT_GT(bankroll_big.width(), 1.8 * bankroll_before.width());
    EXPECT_GT(spread_big.width(), 1.8 * spread_before.width());
    EXPECT_GT(bankroll_big.height(), 2 * bankroll_before.height());
    EXPECT_GT(spread_big.height(), 2 * spread_before.height());
    // Doubling and then halving whole numbers gives back the exact starting size, so the charts
    // can be compared for equality and not just roughly.
    window->resize(window->width() / 2, window->height() / 2);
    const auto [bankroll_after, spread_after] = sizes();
    EXPECT_EQ(bankroll_after, bankroll_before);
    EXPECT_EQ(spread_after, spread_before);
}

// Nothing here calls refresh(): the open window must hear of the round by itself. The round comes
// from the first session's data but is recorded now, so it counts in the session shown, raising
// the rounds from 5 to 6 and the biggest win from 30.00 to 350.00.
TEST_F(StatisticsWindowTest, FollowsNewRounds) {
    RoundRecord r = testing::hand_made_rounds().front().record;
    ASSERT_TRUE(record_round(r));
    EXPECT_EQ(row("All tables").first(), "6");
    EXPECT_EQ(row("All tables").at(StatisticsWindow::BiggestWinColumn), "350.00");
}

TEST_F(StatisticsWindowTest, ClearAsksFirst) {
    // The answer is set before the click, because the question is asked and answered while click()
    // is still running.
    fx.prompts.answer_yes_no(false);
    find<QPushButton>(window, "clear")->click();
    ASSERT_EQ(fx.prompts.questions_asked.size(), 1u);
    EXPECT_EQ(fx.prompts.questions_asked[0].title, "Statistics");
    EXPECT_EQ(fx.prompts.questions_asked[0].prompt,
              "Clear the history of every round at every table? This cannot be undone.");
    // After a No, the rounds of both sessions are still there.
    EXPECT_EQ(recorder().database().rounds().size(), 10u);

    fx.prompts.answer_yes_no(true);
    find<QPushButton>(window, "clear")->click();
    EXPECT_TRUE(recorder().database().rounds().empty());
    // All time is chosen so that the rounds of the earlier session are seen to be gone too, not
    // just those of this run.
    scope()->setCurrentIndex(1);
    EXPECT_EQ(row("All tables").first(), "0");
    EXPECT_EQ(bankroll()->count(), 0);
    // Clearing empties the history but does not stop the recorder; the next round is written as
    // before.
    EXPECT_TRUE(recorder().recording());
}

TEST_F(StatisticsWindowTest, ExportWritesTheChosenFile) {
    const QString file = fx.data_dir() + QStringLiteral("rounds.csv");
    // Stands in for the file dialog. It may call chosen before it returns, as here, and then has
    // nothing left to wait for, so it returns null.
    window->set_file_chooser([&](QWidget*, auto chosen) {
        chosen(file);
        return nullptr;
    });
    find<QPushButton>(window, "export")->click();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    EXPECT_EQ(lines.size(), 12); // header, ten rounds, and the empty rest after the last CR LF
    EXPECT_TRUE(lines[0].startsWith("round,session,time,table,"));
    EXPECT_TRUE(fx.prompts.errors_shown.empty());
    EXPECT_TRUE(find<QLabel>(window, "export_note")->text().contains(QStringLiteral("rounds.csv")));

    // Cancelled: nothing; a folder that is not there: said so.
    window->set_file_chooser([](QWidget*, auto chosen) {
        // An empty name is how a chooser says that the question was cancelled; that is no fault
        // and shows no message.
        chosen(QString());
        return nullptr;
    });
    find<QPushButton>(window, "export")->click();
    EXPECT_TRUE(fx.prompts.errors_shown.empty());
    window->set_file_chooser([&](QWidget*, auto chosen) {
        // The folder "no" does not exist and export does not make it, so the file cannot be
        // opened. No errors were shown before, so the one counted below comes from this click.
        chosen(fx.data_dir() + QStringLiteral("no/x.csv"));
        return nullptr;
    });
    find<QPushButton>(window, "export")->click();
    ASSERT_EQ(fx.prompts.errors_shown.size(), 1u);
    EXPECT_TRUE(fx.prompts.errors_shown[0].text.startsWith("The history could not be exported"));
}

// Export waits for the file name without a loop of its own: the window goes on meanwhile, a
// second Export asks nothing more, and the window going withdraws the question.
TEST_F(StatisticsWindowTest, ExportWaitsForTheFileNameAndItsQuestionGoesWithTheWindow) {
    // The handle the window keeps while a question is open. Its destruction is what withdraws the
    // question, so counting destructor calls shows when the window lets go of it. The count is
    // held by pointer because it must outlive the handle.
    struct Question final : PendingWait {
        int* withdrawn;
        explicit Question(int* w) : withdrawn(w) {}
        ~Question() override { ++*withdrawn; }
    };
    int asked = 0;
    int withdrawn = 0;
    std::function<void(QString)> answer;
    // The callback is kept for later and not called here, which leaves the question open after
    // click() returns. It is named as a std::function because it has to be stored.
    window->set_file_chooser([&](QWidget*, std::function<void(QString)> chosen) {
        ++asked;
        answer = std::move(chosen);
        return std::make_unique<Question>(&withdrawn);
    });
    find<QPushButton>(window, "export")->click();
    // Clicked while the first question is still open, so asked stays at 1.
    find<QPushButton>(window, "export")->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(find<QLabel>(window, "export_note")->text().isEmpty());
    const QString file = fx.data_dir() + QStringLiteral("later.csv");
    // Answers from outside the click. The window writes the file and drops its handle, so an
    // answered question counts in withdrawn just as an abandoned one does.
    answer(file);
    EXPECT_EQ(withdrawn, 1);
    EXPECT_TRUE(QFile::exists(file));

    // With the first question settled, Export asks again. This one is left open, and deleting the
    // window must destroy its handle, which takes withdrawn from 1 to 2.
    find<QPushButton>(window, "export")->click();
    EXPECT_EQ(asked, 2);
    delete window;
    window = nullptr;
    EXPECT_EQ(withdrawn, 2);
}

TEST(StatisticsItem, EveryTableOpensTheWindowFromItsWindowMenuAndClosesItWithItself) {
    TableFixture<roulette::RouletteWindow> fx;
    auto* item = find<QAction>(fx.window, "M_statistics");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Statistics");
    EXPECT_EQ(fx.window->window_menu()->actions().last(), item);
    item->trigger();
    // A guarded pointer, as closing the table may delete the statistics window; it then reads as
    // null instead of dangling.
    QPointer<StatisticsWindow> stats = fx.window->statistics_window();
    ASSERT_TRUE(stats);
    EXPECT_TRUE(stats->isVisible());
    item->trigger();
    EXPECT_EQ(fx.window->statistics_window(), stats.data()); // the same window brought up
    fx.window->close();
    // Holds whether the window was deleted or just hidden along with the table.
    EXPECT_FALSE(stats && stats->isVisible());
}

// --- faults: one message box, then play goes on without recording ------------------------------

// Two spins of the Bet menu's first bet, on a number that loses, each played to its end.
void play_two_losing_spins(GameFixture& fx, roulette::RouletteWindow* w) {
    for (int k = 0; k < 2; ++k) {
        find<roulette::BetMenu>(w, "M_Bet")->item_for(1)->trigger();
        fx.random.push_upto(3, 0);
        fx.random.push_spin(5);
        find<QAction>(w, "M_Spin")->trigger();
        ASSERT_TRUE(fx.clock.run_until([&] { return !w->step_running(); }));
    }
}

TEST(HistoryFaults, ADamagedFileIsReportedOnceAndPlayGoesOn) {
    GameFixture fx;
    // 2048 times the letter x lacks the header a SQLite file begins with. It is written before the
    // window is made, so it is there when the table opens its history.
    fx.write_file(QString::fromLatin1(kHistoryFileName), QByteArray(2048, 'x'));
    auto* w = new roulette::RouletteWindow(fx.player);
    w->show();
    // The history opens once the first frame is out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fx.prompts.errors_shown.empty(); }, 1000));
    ASSERT_EQ(fx.prompts.errors_shown.size(), 1u);
    EXPECT_EQ(fx.prompts.errors_shown[0].title, "Jackvale");
    EXPECT_TRUE(fx.prompts.errors_shown[0].text.contains("is damaged"));
    EXPECT_TRUE(fx.prompts.errors_shown[0].text.contains("Play goes on"));

    play_two_losing_spins(fx, w);
    // Each spin loses its one bet of 50, so 10000 becomes 9900.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 100)); // two spins played
    // Two more rounds have come to the recorder since the message, and neither may bring up
    // another.
    EXPECT_EQ(fx.prompts.errors_shown.size(), 1u);
    // The damaged file is neither repaired nor replaced: its bytes are the ones written above.
    EXPECT_EQ(fx.read_file(QString::fromLatin1(kHistoryFileName)), QByteArray(2048, 'x'));

    w->open_statistics();
    const QString status = find<QLabel>(w->statistics_window(), "status")->text();
    EXPECT_TRUE(status.startsWith("Rounds are not being recorded: the history "))
        << status.toStdString();
    EXPECT_TRUE(status.contains("is damaged"));
    EXPECT_FALSE(find<QPushButton>(w->statistics_window(), "clear")->isEnabled());
}

TEST(HistoryFaults, AFullDiskIsReportedOnceAndPlayGoesOn) {
    TableFixture<roulette::RouletteWindow> fx;
    auto& w = *fx.window;
    // Spins losing every bet: straights on 1 to 36, as many times each, against 00.
    auto spin = [&](int times) {
        for (int k = 0; k < times; ++k)
            for (int n = 1; n <= 36; ++n)
                find<roulette::BetMenu>(&w, "M_Bet")->item_for(n)->trigger();
        fx.random.push_upto(3, 0);
        fx.random.push_spin(38);
        find<QAction>(&w, "M_Spin")->trigger();
        ASSERT_TRUE(fx.clock.run_until([&] { return !w.step_running(); }));
    };
    // Played before the limit is set, so that the database is open and one round is certain to be
    // in it.
    spin(1);
    ASSERT_TRUE(recorder().database().limit_pages(1)); // no page more than the file has
    for (int k = 0; k < 4; ++k)
        spin(4);
    // The straights are placed 1 + 4 * 4 = 17 times over, each time 36 bets of 50: a loss of
    // 30600, which leaves -20600. Play is stopped neither by the full disk nor by a bankroll below
    // nought.
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000 - 36 * 50 * 17));
    ASSERT_EQ(fx.prompts.errors_shown.size(), 1u);
    EXPECT_TRUE(fx.prompts.errors_shown[0].text.contains("the disk is full"));
    EXPECT_FALSE(recorder().recording());
    // Five rounds were played. The first was stored before the limit, and the pages already there
    // may have room for a few more, so the number kept is bounded and not exact: 1 to 4.
    const std::size_t kept = recorder().database().rounds().size();
    EXPECT_GE(kept, 1u);
    EXPECT_LT(kept, 5u);
    w.open_statistics();
    EXPECT_TRUE(
        find<QLabel>(w.statistics_window(), "status")->text().contains("not being recorded"));
    // What was recorded can still be read and exported.
    EXPECT_TRUE(find<QPushButton>(w.statistics_window(), "export")->isEnabled());
}

// A table opens its history once its first frame is out: the fault comes right after, unasked.
TEST(HistoryFaults, ATableReportsADamagedFileOnceItIsOnTheScreen) {
    GameFixture fx;
    fx.write_file(QString::fromLatin1(kHistoryFileName), QByteArray(2048, 'x'));
    auto* w = new slot_machine::SlotMachineWindow(fx.player);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fx.prompts.errors_shown.empty(); }, 1000));
    // Gives a second message the chance to appear before they are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(fx.prompts.errors_shown.size(), 1u);
    EXPECT_TRUE(fx.prompts.errors_shown[0].text.contains("is damaged"));
    EXPECT_FALSE(recorder().recording());
    // Shown again, it does not ask again.
    w->hide();
    w->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(fx.prompts.errors_shown.size(), 1u);
}

TEST(HistoryFaults, AFolderThatCannotHoldTheFileIsReportedOnce) {
    GameFixture fx;
    // Set before the window is made, as that is when the path is still to be used. This folder is
    // not created for the player, unlike the one in the test of the history's folder further down.
    shared().Data_Dir = fx.data_dir() + QStringLiteral("missing/");
    auto* w = new roulette::RouletteWindow(fx.player);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fx.prompts.errors_shown.empty(); }, 1000));
    ASSERT_EQ(fx.prompts.errors_shown.size(), 1u);
    EXPECT_TRUE(fx.prompts.errors_shown[0].text.contains("could not be opened"));
    EXPECT_FALSE(recorder().recording());
}

} // namespace
} // namespace jkv::history

namespace jkv::history {
namespace {

TEST(HistoryFolder, TheDataFolderOrAnInstalledGamesPlayerFolder) {
    jkv::testing::GameFixture fx;
    EXPECT_EQ(history_file(), fx.data_dir() + QStringLiteral("history.sqlite"));
    EXPECT_TRUE(recorder().recording());
    // With a pictures folder set, the history goes there instead of the data folder. The recorder
    // has already opened the file in the data folder, so it also has to move over to the new path.
    shared().Pictures_Dir = fx.data_dir() + QStringLiteral("player/jackvale/");
    EXPECT_EQ(history_file(), shared().Pictures_Dir + QStringLiteral("history.sqlite"));
    EXPECT_TRUE(recorder().recording()); // the folder made on the way
    // Looked at after the recorder has been asked for at the new path, as nothing else in this
    // test would make the file.
    EXPECT_TRUE(QFile::exists(history_file()));
}

} // namespace
// Another program's database under the history's name is left byte for byte as it was; the rounds
// of this run are kept in memory, so that the statistics still show them.
TEST(HistoryFaults, AnotherProgramsDatabaseIsLeftAloneAndTheRunIsKeptInMemory) {
    GameFixture fx;
    const QString path = fx.data_dir() + QString::fromLatin1(kHistoryFileName);
    {
        // The block closes the connection before the bytes are read, so the copy compared later is
        // that of a finished file.
        testing::RawConnection raw(path);
        raw.value(QStringLiteral("CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT)"));
        raw.value(QStringLiteral("INSERT INTO notes(text) VALUES ('mine')"));
    }
    const QByteArray before = fx.read_file(QString::fromLatin1(kHistoryFileName));
    auto* w = new roulette::RouletteWindow(fx.player);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fx.prompts.errors_shown.empty(); }, 1000));
    ASSERT_EQ(fx.prompts.errors_shown.size(), 1u);
    EXPECT_TRUE(fx.prompts.errors_shown[0].text.contains("another program's database"))
        << fx.prompts.errors_shown[0].text.toStdString();
    EXPECT_TRUE(fx.prompts.errors_shown[0].text.contains("kept in memory"));

    play_two_losing_spins(fx, w);
    EXPECT_EQ(fx.prompts.errors_shown.size(), 1u);
    EXPECT_EQ(fx.read_file(QString::fromLatin1(kHistoryFileName)), before);
    // SQLite keeps a -wal file beside a database in write-ahead mode, and going over to that mode
    // also changes the database's header. Its absence shows that the foreign file was not
    // switched.
    EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
    // Counted from the rounds in memory: the file is unchanged, yet both spins are in the totals.
    // The first entry is the one for all tables.
    EXPECT_EQ(recorder().database().totals(Scope::Session).front().rounds, 2);

    w->open_statistics();
    const QString status = find<QLabel>(w->statistics_window(), "status")->text();
    EXPECT_TRUE(status.startsWith("Rounds are kept for this run only: the history "))
        << status.toStdString();
}

// The decided rounds, the first session's written before this run, the second's recorded in it
// through the program's recorder.
struct DecisionsWindowTest : ::testing::Test {
    GameFixture fx;
    // Filled before the constructor's body uses it, and kept so that a test can compare what was
    // stored with what was made.
    std::vector<testing::HandRound> made = testing::decided_rounds();
    DecisionsWindowTest() {
        {
            // Closed at the end of the block, as in the fixture above, so that its rounds belong
            // to an earlier session. Two of the seven rounds are written here and five through the
            // recorder.
            HistoryDatabase earlier;
            EXPECT_TRUE(earlier.open(history_file()));
            for (const auto& r : made) {
                if (r.session == 1) {
                    EXPECT_TRUE(earlier.record(r.record));
                }
            }
        }
        for (const auto& r : made) {
            if (r.session == 2) {
                EXPECT_TRUE(record_round(r.record));
            }
        }
        window = new StatisticsWindow;
        window->show();
    }
    StatisticsWindow* window = nullptr;
    QComboBox* scope() { return find<QComboBox>(window, "scope"); }
    QStringList row(const char* caption) {
        return grid_row(find<QTableWidget>(window, "decisions"), QString::fromLatin1(caption));
    }
    QChartView* cost_view() { return find<QChartView>(window, "cost_chart"); }
    // Null unless the chart's first series is a line; the tests use it unchecked.
    QLineSeries* cost() {
        return qobject_cast<QLineSeries*>(cost_view()->chart()->series().value(0));
    }
};

TEST_F(DecisionsWindowTest, TheRecorderKeepsEveryDecisionExactly) {
    const std::vector<StoredRound> stored = recorder().database().rounds();
    // Stops the test on a difference, as the loop uses one index for both lists.
    ASSERT_EQ(stored.size(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        // Compares whole records, decisions included. Matching by index works because the rounds
        // are stored in the order they are recorded, with the first session's ahead of the
        // second's in the list.
        EXPECT_EQ(stored[i].record, made[i].record);
    }
}

// The share is the cost over what the tables kept: 1.2345 / 20 = 6.2 % and 1.6345 / 30 = 5.4 %.
// Where the tables kept nothing, as at poker, there is no loss to take a share of, and words stand
// in its place. Costs keep their four decimals and are not rounded to cents.
TEST_F(DecisionsWindowTest, DecisionsTheirCostAndTheShareOfTheLossPerTable) {
    // Decisions, not the best, cost, share of what the tables kept.
    EXPECT_EQ(row("Blackjack"), (QStringList{"3", "1", "1.2345", "6.2 %"})); // of 20
    EXPECT_EQ(row("Poker"), (QStringList{"2", "1", "0.40", "nothing lost"}));
    EXPECT_EQ(row("All tables"), (QStringList{"5", "2", "1.6345", "5.4 %"})); // of 30
    scope()->setCurrentIndex(1);
    EXPECT_EQ(row("Blackjack"), (QStringList{"4", "2", "1.7345", "5.8 %"})); // of 30
    EXPECT_EQ(row("Poker"), (QStringList{"2", "1", "0.40", "nothing lost"}));
    EXPECT_EQ(row("All tables"), (QStringList{"6", "3", "2.1345", "4.3 %"})); // of 50
    // The words in the grid need explaining, so the note below it must take them up.
    const QString note = find<QLabel>(window, "decisions_note")->text();
    EXPECT_TRUE(note.contains("nothing lost")) << note.toStdString();
}

// The cost goes up with each costly decision from the scope's first round; its axis is in round
// steps of cents that take in the whole line, every label whole, at every size of the window.
TEST_F(DecisionsWindowTest, TheCostIsPlottedOverTheRounds) {
    // The y values are running sums. In the session 0.40 comes at round 1 and 1.2345 at round 3,
    // which makes 1.6345. Over all time the two earlier rounds come first with a cost of 0.50, so
    // the same steps fall at rounds 3 and 5: 0.90, then 2.1345.
    const struct {
        int scope;
        QList<QPointF> points;
    } cases[] = {
        {0, {{1, 0.40}, {2, 0.40}, {3, 1.6345}, {4, 1.6345}, {5, 1.6345}}},
        {1, {{1, 0.50}, {2, 0.50}, {3, 0.90}, {4, 0.90}, {5, 2.1345}, {6, 2.1345}, {7, 2.1345}}},
    };
    // Beside the bankroll, a tab away.
    auto* tabs = find<QTabWidget>(window, "line_charts");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->indexOf(cost_view()), 1);
    EXPECT_EQ(tabs->tabText(1), "C&ost of decisions");
    // A chart on a tab that is not shown need not be laid out, so the tab is brought up before any
    // drawn label is read.
    tabs->setCurrentIndex(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scope);
        scope()->setCurrentIndex(c.scope);
        EXPECT_EQ(cost()->points(), c.points);
        for (const QSize size : {window->minimumSize(), QSize(820, 760), QSize(1600, 1200)}) {
            SCOPED_TRACE(size.height());
            window->resize(size);
            // The helpers are static, so they serve here without the other fixture's window and
            // history.
            QValueAxis* dollars = StatisticsWindowTest::value_axis(cost_view());
            ASSERT_NE(dollars, nullptr);
            ASSERT_GE(dollars->tickCount(), 2);
            // Counted in cents, as steps here can be less than a dollar: an axis from 0 to 1.80
            // with 10 ticks gives 180 / 9 = 20 cents.
            const auto step =
                std::llround(100 * (dollars->max() - dollars->min()) / (dollars->tickCount() - 1));
            long long mantissa = step;
            while (mantissa % 10 == 0)
                mantissa /= 10;
            EXPECT_TRUE(mantissa == 1 || mantissa == 2 || mantissa == 5) << step;
            EXPECT_EQ(dollars->min(), 0);
            EXPECT_LE(dollars->tickCount(), 11);
            EXPECT_GE(dollars->max(), c.points.last().y());
            // The line never falls, so its last point is its highest. Taking one step off the top
            // must go below it, or the top step would be empty: 1.80 fits 1.6345 with steps of
            // 0.20, since 1.60 is less, but 2.00 would not.
            EXPECT_LT(dollars->max() - static_cast<double>(step) / 100, c.points.last().y());
            const QStringList drawn = StatisticsWindowTest::drawn_texts(cost_view());
            // Goes over the ticks in whole cents, so that no error adds up. Labels have two
            // decimals, except when the step is a whole number of dollars; then they have none.
            for (long long v = 0; v <= std::llround(100 * dollars->max()); v += step)
                EXPECT_TRUE(drawn.contains(
                    QString::number(static_cast<double>(v) / 100, 'f', step % 100 == 0 ? 0 : 2)))
                    << v;
            for (const QString& text : drawn)
                EXPECT_FALSE(text.contains(QChar(0x2026)) || text.endsWith("..."))
                    << text.toStdString();
            for (QAbstractAxis* axis : cost_view()->chart()->axes())
                EXPECT_FALSE(axis->labelsTruncated());
        }
    }
}

// A history of an earlier version is brought up to date on another thread: the table goes on,
// the rounds played meanwhile wait and are written once it is done, with their decisions.
TEST(HistoryUpgrade, AnEarlierVersionIsUpgradedAsideAndTheRoundsPlayedMeanwhileAreKept) {
    for (const auto write : {&testing::write_version_1, &testing::write_version_2}) {
        SCOPED_TRACE(write == &testing::write_version_1 ? "version 1" : "version 2");
        GameFixture fx;
        write(fx.data_dir() + QString::fromLatin1(kHistoryFileName));
        Recorder& r = recorder();
        // Small steps make the ten old rounds take several turns, so the upgrade is exercised in
        // pieces and not done in one go.
        r.set_rounds_per_upgrade_step(2);
        // Called for its effect: it opens the file, finds the earlier version and starts the
        // upgrade.
        r.database();
        // Done only once this thread's events are handled: until then it is still under way.
        ASSERT_TRUE(r.upgrading());
        EXPECT_TRUE(r.recording());
        EXPECT_TRUE(r.status().contains("being brought up to date")) << r.status().toStdString();
        // Made after the upgrade has begun, so it counts only what comes later: one signal for the
        // finished upgrade and the two waiting rounds together.
        QSignalSpy changed(&r, &Recorder::changed);
        const RoundRecord played = testing::decided_rounds().front().record;
        // Returns true although nothing can be written yet; the round is taken and held until the
        // upgrade is done.
        EXPECT_TRUE(r.record(played));
        EXPECT_TRUE(r.record(played));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !r.upgrading(); }, 10000));
        // The recorder is shared with the tests that follow, so the step is set back to a large
        // one.
        r.set_rounds_per_upgrade_step(50'000);
        EXPECT_EQ(changed.size(), 1);
        EXPECT_TRUE(r.database().recording());
        EXPECT_TRUE(fx.prompts.errors_shown.empty());
        EXPECT_EQ(r.database().totals(Scope::AllTime).front().rounds, 12); // ten before, two now
        // The rounds that waited belong to this run's session, not to the history that was
        // upgraded.
        EXPECT_EQ(r.database().totals(Scope::Session).front().rounds, 2);
        EXPECT_EQ(r.database().rounds().back().record, played);
        // The round played has one decision, not the best, with a cost of 0.50. Recorded twice,
        // that makes 2 decisions, 2 not the best and 100 cents; the ten upgraded rounds add none.
        // The empty table name marks the sum over all tables.
        EXPECT_EQ(r.database().decision_totals(Scope::AllTime).front(),
                  (DecisionTotals{QString(), 2, 2, Money::cents(100)}));
        EXPECT_TRUE(r.status().startsWith("Rounds are recorded in")) << r.status().toStdString();
    }
}

} // namespace jkv::history
