#include "hand_made_history.h"
#include "history/recorder.h"
#include "history/statistics_window.h"
#include "roulette/bet_menu.h"
#include "roulette/roulette_window.h"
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
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace jkv::history {
namespace {

using jkv::testing::GameFixture;
using jkv::testing::TableFixture;

using jkv::testing::find;

// The hand-made history recorded through the program's recorder: the first session's rounds
// written before this run, the second session's in it.
struct StatisticsWindowTest : ::testing::Test {
    GameFixture fx;
    StatisticsWindowTest() {
        {
            HistoryDatabase earlier;
            EXPECT_TRUE(earlier.open(history_file()));
            for (const auto& r : testing::hand_made_rounds()) {
                if (r.session == 1) {
                    EXPECT_TRUE(earlier.record(r.record));
                }
            }
        }
        for (const auto& r : testing::hand_made_rounds()) {
            if (r.session == 2) {
                EXPECT_TRUE(record_round(r.record));
            }
        }
        window = new StatisticsWindow;
        window->show();
    }
    StatisticsWindow* window = nullptr;
    QTableWidget* totals() { return find<QTableWidget>(window, "totals"); }
    QComboBox* scope() { return find<QComboBox>(window, "scope"); }
    // The row of a table by its caption, its cells as shown.
    QStringList row(const QString& caption) {
        QTableWidget* t = totals();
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
    QLineSeries* bankroll() {
        return qobject_cast<QLineSeries*>(
            find<QChartView>(window, "bankroll_chart")->chart()->series().value(0));
    }
    QStringList spread_categories() {
        QChart* chart = find<QChartView>(window, "spread_chart")->chart();
        for (QAbstractAxis* a : chart->axes())
            if (auto* bars = qobject_cast<QBarCategoryAxis*>(a))
                return bars->categories();
        return {};
    }
};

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

    scope()->setCurrentIndex(1);
    EXPECT_EQ(window->scope(), Scope::AllTime);
    EXPECT_EQ(row("All tables"),
              (QStringList{"10", "155.00", "500.00", "345.00", "322.6 %", "350.00", "3", "2"}));
    EXPECT_EQ(row("Blackjack"),
              (QStringList{"5", "70.00", "120.00", "50.00", "171.4 %", "30.00", "2", "1"}));
    EXPECT_EQ(bankroll()->count(), 10);
    EXPECT_EQ(bankroll()->at(0), QPointF(1, 10350));
    EXPECT_EQ(bankroll()->at(9), QPointF(10, 10045));
}

TEST_F(StatisticsWindowTest, SpreadOfTheChosenTable) {
    scope()->setCurrentIndex(1);
    auto* table = find<QComboBox>(window, "spread_table");
    table->setCurrentIndex(table->findData(QStringLiteral("form50")));
    EXPECT_EQ(spread_categories(), (QStringList{"17", "5", "00"}));
    table->setCurrentIndex(table->findData(QStringLiteral("form1")));
    EXPECT_EQ(spread_categories(), (QStringList{"Win", "Blackjack", "Lose", "Push"}));
    table->setCurrentIndex(table->findData(QStringLiteral("form30")));
    EXPECT_TRUE(spread_categories().isEmpty());
}

TEST_F(StatisticsWindowTest, FollowsNewRounds) {
    RoundRecord r = testing::hand_made_rounds().front().record;
    ASSERT_TRUE(record_round(r));
    EXPECT_EQ(row("All tables").first(), "6");
    EXPECT_EQ(row("All tables").at(StatisticsWindow::BiggestWinColumn), "350.00");
}

TEST_F(StatisticsWindowTest, ClearAsksFirst) {
    fx.prompts.answer_yes_no(false);
    find<QPushButton>(window, "clear")->click();
    ASSERT_EQ(fx.prompts.questions_asked.size(), 1u);
    EXPECT_EQ(fx.prompts.questions_asked[0].title, "Statistics");
    EXPECT_EQ(fx.prompts.questions_asked[0].prompt,
              "Clear the history of every round at every table? This cannot be undone.");
    EXPECT_EQ(recorder().database().rounds().size(), 10u);

    fx.prompts.answer_yes_no(true);
    find<QPushButton>(window, "clear")->click();
    EXPECT_TRUE(recorder().database().rounds().empty());
    scope()->setCurrentIndex(1);
    EXPECT_EQ(row("All tables").first(), "0");
    EXPECT_EQ(bankroll()->count(), 0);
    EXPECT_TRUE(recorder().recording());
}

TEST_F(StatisticsWindowTest, ExportWritesTheChosenFile) {
    const QString file = fx.data_dir() + QStringLiteral("rounds.csv");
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
        chosen(QString());
        return nullptr;
    });
    find<QPushButton>(window, "export")->click();
    EXPECT_TRUE(fx.prompts.errors_shown.empty());
    window->set_file_chooser([&](QWidget*, auto chosen) {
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
    struct Question final : PendingWait {
        int* withdrawn;
        explicit Question(int* w) : withdrawn(w) {}
        ~Question() override { ++*withdrawn; }
    };
    int asked = 0;
    int withdrawn = 0;
    std::function<void(QString)> answer;
    window->set_file_chooser([&](QWidget*, std::function<void(QString)> chosen) {
        ++asked;
        answer = std::move(chosen);
        return std::make_unique<Question>(&withdrawn);
    });
    find<QPushButton>(window, "export")->click();
    find<QPushButton>(window, "export")->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(find<QLabel>(window, "export_note")->text().isEmpty());
    const QString file = fx.data_dir() + QStringLiteral("later.csv");
    answer(file);
    EXPECT_EQ(withdrawn, 1);
    EXPECT_TRUE(QFile::exists(file));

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
    QPointer<StatisticsWindow> stats = fx.window->statistics_window();
    ASSERT_TRUE(stats);
    EXPECT_TRUE(stats->isVisible());
    item->trigger();
    EXPECT_EQ(fx.window->statistics_window(), stats.data()); // the same window brought up
    fx.window->close();
    EXPECT_FALSE(stats && stats->isVisible());
}

// --- faults: one message box, then play goes on without recording ------------------------------

TEST(HistoryFaults, ADamagedFileIsReportedOnceAndPlayGoesOn) {
    GameFixture fx;
    fx.write_file(QString::fromLatin1(kHistoryFileName), QByteArray(2048, 'x'));
    auto* w = new roulette::RouletteWindow;
    w->show();
    // The history opens once the first frame is out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fx.prompts.errors_shown.empty(); }, 1000));
    ASSERT_EQ(fx.prompts.errors_shown.size(), 1u);
    EXPECT_EQ(fx.prompts.errors_shown[0].title, "Jackvale");
    EXPECT_TRUE(fx.prompts.errors_shown[0].text.contains("is damaged"));
    EXPECT_TRUE(fx.prompts.errors_shown[0].text.contains("Play goes on"));

    for (int k = 0; k < 2; ++k) {
        find<roulette::BetMenu>(w, "M_Bet")->item_for(1)->trigger();
        fx.random.push_upto(3, 0);
        fx.random.push_spin(5);
        find<QAction>(w, "M_Spin")->trigger();
        ASSERT_TRUE(fx.clock.run_until([&] { return !w->step_running(); }));
    }
    EXPECT_EQ(shared().Bankroll, Money::dollars(10000 - 100)); // two spins played
    EXPECT_EQ(fx.prompts.errors_shown.size(), 1u);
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
    spin(1);
    ASSERT_TRUE(recorder().database().limit_pages(1)); // no page more than the file has
    for (int k = 0; k < 4; ++k)
        spin(4);
    EXPECT_EQ(shared().Bankroll, Money::dollars(10000 - 36 * 50 * 17));
    ASSERT_EQ(fx.prompts.errors_shown.size(), 1u);
    EXPECT_TRUE(fx.prompts.errors_shown[0].text.contains("the disk is full"));
    EXPECT_FALSE(recorder().recording());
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
    auto* w = new slot_machine::SlotMachineWindow;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fx.prompts.errors_shown.empty(); }, 1000));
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
    shared().Data_Dir = fx.data_dir() + QStringLiteral("missing/");
    auto* w = new roulette::RouletteWindow;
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
    shared().Pictures_Dir = fx.data_dir() + QStringLiteral("player/jackvale/");
    EXPECT_EQ(history_file(), shared().Pictures_Dir + QStringLiteral("history.sqlite"));
    EXPECT_TRUE(recorder().recording()); // the folder made on the way
    EXPECT_TRUE(QFile::exists(history_file()));
}

} // namespace
} // namespace jkv::history
