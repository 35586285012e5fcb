// SPDX-License-Identifier: GPL-3.0-or-later
// Clear Wager and Repeat Wager at every table, through their shortcuts, with the round model
// checked against what the table shows.

#include "baccarat/baccarat_window.h"
#include "blackjack/blackjack_window.h"
#include "chips/typed_wager.h"
#include "poker/poker_window.h"
#include "program_fixture.h"
#include "roulette/roulette_window.h"
#include "shell/preferences.h"
#include "shell/shared_state.h"
#include "shell/startup.h"
#include "slots/slot_machine_window.h"
#include "support/announcement_spy.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace jkv::testing {
namespace {

// What the table's round model holds as staked.
Money model_stake(TableWindow& t) {
    // The window's class decides where the stake is read. The casts are tried in turn, and a
    // window that matches none of the four is taken to be roulette.
    if (auto* w = qobject_cast<slot_machine::SlotMachineWindow*>(&t))
        return w->round().stake();
    if (auto* w = qobject_cast<poker::PokerWindow*>(&t))
        return w->round().stake();
    // Hand one's wager alone is read, so money on another hand does not show in this figure.
    if (auto* w = qobject_cast<blackjack::BlackjackWindow*>(&t))
        return w->round().hand(blackjack::kHandOne).wager;
    if (auto* w = qobject_cast<baccarat::BaccaratWindow*>(&t)) {
        const baccarat::Wagers& s = w->round().wagers();
        return s.player + s.banker + s.tie;
    }
    // The cast to a reference throws std::bad_cast for any other window, so a table without a
    // branch of its own fails here and does not pass as a stake of zero.
    Money sum;
    for (const roulette::Wager& w : dynamic_cast<roulette::RouletteWindow&>(t).round().wagers())
        sum += w.amount;
    return sum;
}

void clear_wager(TableWindow& t) {
    QTest::keyClick(&t, Qt::Key_Z, Qt::ControlModifier);
}
void repeat_wager(TableWindow& t) {
    QTest::keyClick(&t, Qt::Key_Y, Qt::ControlModifier);
}

// Gives each test its own program with one table open, and the driver that wagers and plays there.
// The tests reach the window through t, so one that reopens the table must store the new window in
// t before it goes on.
class ClearAndRepeat : public ::testing::TestWithParam<QString> {
  protected:
    ProgramFixture fx;
    const TableDriver& d = driver(GetParam());
    TableWindow* t = nullptr;

    void SetUp() override {
        t = fx.open(GetParam());
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use t
        // without a check.
        ASSERT_NE(t, nullptr);
    }
    // What one call of d.wager stakes; tests that place or repeat twice expect the double.
    Money wager() const { return Money::dollars(d.wager_dollars); }
    // Staked as the table shows it and as its model holds it.
    void expect_staked(Money amount, const char* when) {
        EXPECT_EQ(d.staked(*t), amount) << when;
        EXPECT_EQ(model_stake(*t), amount) << when;
    }
};

TEST_P(ClearAndRepeat, ClearTakesTheUnplayedWagerBackToTheBankrollAndTheModel) {
    const Money before = fx.player.bankroll.balance();
    d.wager(fx, *t);
    expect_staked(wager(), "placed");
    // Shows that the money really left the bankroll; without it, the balance check after Clear
    // would also pass if nothing had moved.
    ASSERT_EQ(fx.player.bankroll.balance(), before - wager());

    clear_wager(*t);
    expect_staked(Money(), "cleared");
    EXPECT_EQ(fx.player.bankroll.balance(), before);

    // A wager placed afterwards is the only one the game plays.
    d.wager(fx, *t);
    expect_staked(wager(), "placed again");
    d.play(fx, *t);
    // Had the cleared wager been remembered along with the played one, Repeat would stake twice
    // this amount.
    repeat_wager(*t);
    expect_staked(wager(), "the cleared wager is not repeated");
}

TEST_P(ClearAndRepeat, ClearLeavesAWagerInPlayWhereItIs) {
    d.wager(fx, *t);
    d.start(fx, *t);
    // Stake and bankroll are read after the round has started, so a change made by the start
    // itself is not taken for an effect of Clear.
    const Money staked = d.staked(*t);
    const Money bankroll = fx.player.bankroll.balance();
    clear_wager(*t);
    EXPECT_EQ(d.staked(*t), staked);
    EXPECT_EQ(fx.player.bankroll.balance(), bankroll);
    d.finish(fx, *t);
}

TEST_P(ClearAndRepeat, RepeatPlacesLastRoundsWagerAgainAndItPlays) {
    d.wager(fx, *t);
    d.play(fx, *t);
    expect_staked(Money(), "settled");
    // Taken after the round has settled, because a win or loss has moved the balance by an amount
    // the test does not know.
    const Money before = fx.player.bankroll.balance();

    repeat_wager(*t);
    expect_staked(wager(), "repeated");
    EXPECT_EQ(fx.player.bankroll.balance(), before - wager());
    // Repeat again adds the same once more, as a second wager by hand would.
    repeat_wager(*t);
    expect_staked(wager() + wager(), "repeated twice");
    // One Clear takes back both repeats together, which is why the balance returns to where it
    // stood before the first.
    clear_wager(*t);
    EXPECT_EQ(fx.player.bankroll.balance(), before);

    // Clear has just removed two repeated wagers, yet the played round must still be there to
    // repeat.
    repeat_wager(*t);
    d.play(fx, *t);
    expect_staked(Money(), "repeated round settled");
}

TEST_P(ClearAndRepeat, RepeatAfterNewPlacesTheWagerOfTheRoundBeforeNew) {
    d.wager(fx, *t);
    d.play(fx, *t);
    QTest::keyClick(t, Qt::Key_N, Qt::ControlModifier);
    // New may still be running as a step, so the clock is run until none is left before the
    // bankroll is read.
    fx.clock.run_until([&] { return !t->step_running(); });
    // New sets the bankroll to 10,000 dollars whatever the round won or lost, so the balance
    // expected below is counted from there.
    ASSERT_EQ(fx.player.bankroll.balance(), Money::dollars(10000));

    repeat_wager(*t);
    expect_staked(wager(), "repeated after New");
    EXPECT_EQ(fx.player.bankroll.balance(), Money::dollars(10000) - wager());
}

TEST_P(ClearAndRepeat, AWagerNeverPlayedIsNoRoundToRepeat) {
    d.wager(fx, *t);
    d.play(fx, *t);
    // Two wagers are placed here, and again before New, so that remembering them by mistake would
    // give twice the amount and could not be confused with the single wager that was played.
    d.wager(fx, *t);
    d.wager(fx, *t);
    clear_wager(*t);
    // New with a wager out: that wager was never played either.
    d.wager(fx, *t);
    d.wager(fx, *t);
    QTest::keyClick(t, Qt::Key_N, Qt::ControlModifier);
    fx.clock.run_until([&] { return !t->step_running(); });

    repeat_wager(*t);
    expect_staked(wager(), "the played round's one wager");
}

TEST_P(ClearAndRepeat, RepeatFollowsTheRulesOfAWagerByHand) {
    d.wager(fx, *t);
    d.play(fx, *t);
    // Created after the played round, and emptied again for each case, so the messages checked
    // belong to the Repeat alone.
    AnnouncementSpy messages{t};
    const struct {
        Money bankroll;
        bool placed;
    } cases[] = {
        {Money::dollars(5), true}, // above the bankroll: taken, as a typed wager is
        {-kLargestBankroll, false},
    };
    for (const auto& c : cases) {
        // With 5 dollars the repeat is accepted and the balance may fall below zero. At the lowest
        // balance, minus kLargestBankroll, the same repeat must be refused and leave both stake
        // and balance alone.
        fx.player.bankroll.reset(c.bankroll);
        messages.clear();
        repeat_wager(*t);
        if (c.placed) {
            expect_staked(wager(), "above the bankroll");
            EXPECT_EQ(fx.player.bankroll.balance(), c.bankroll - wager());
            EXPECT_TRUE(messages.isEmpty());
            // Also empties the table for the next case, which expects a stake of nothing after its
            // refusal.
            clear_wager(*t);
            EXPECT_EQ(fx.player.bankroll.balance(), c.bankroll);
        } else {
            expect_staked(Money(), "too large");
            EXPECT_EQ(fx.player.bankroll.balance(), c.bankroll);
            EXPECT_EQ(messages.last_text(), QString::fromStdString(too_large_wager_text()));
        }
        fx.clock.run_until([&] { return !t->step_running(); });
    }
}

// The table's window made anew: at another size from the View menu, or left for another table
// and opened again from its Game menu. Gives the new window.
enum class Reopening { AnotherSize, AwayAndBack };

// Gives null if the expected table is not the one open, so callers must check the result. The
// window passed in may be gone afterwards and must not be used again.
TableWindow* reopen(ProgramFixture& fx, TableWindow& t, Reopening how) {
    // Copied first, because it is still needed once the old window has been replaced.
    const QString id = t.table_id();
    if (how == Reopening::AnotherSize) {
        t.size_items()[1]->trigger(); // 150 %
    } else {
        // Any other table would do: form40 goes by way of form1, the rest by way of form40.
        const QString other =
            id == QStringLiteral("form40") ? QStringLiteral("form1") : QStringLiteral("form40");
        switch_table(&t, other, t.player());
        // Comes before only_table(), so that the lookup finds the table switched to and not the
        // one being left.
        ProgramFixture::flush();
        TableWindow* away = fx.only_table();
        if (!away || away->table_id() != other)
            return nullptr;
        switch_table(away, id, away->player());
    }
    ProgramFixture::flush();
    TableWindow* again = fx.only_table();
    return again && again->table_id() == id ? again : nullptr;
}

TEST_P(ClearAndRepeat, RepeatOutlivesTheWindowOpenedAfresh) {
    // The scale outlives a single window, and one of the reopenings changes it. The destructor
    // puts it back even when an ASSERT leaves the test early.
    struct ScaleKept {
        double saved = table_scale();
        ~ScaleKept() { set_table_scale(saved); }
    } kept;
    // The second turn goes on in the window the first one left, at the size chosen there.
    for (const Reopening how : {Reopening::AnotherSize, Reopening::AwayAndBack}) {
        SCOPED_TRACE(how == Reopening::AnotherSize ? "another size" : "away and back");
        d.wager(fx, *t);
        d.play(fx, *t);
        const Money before = t->bankroll().balance();
        t = reopen(fx, *t, how);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->bankroll().balance(), before);

        repeat_wager(*t);
        expect_staked(wager(), "repeated in the new window");
        EXPECT_EQ(t->bankroll().balance(), before - wager());
        // Plays the repeated wager out, so the next turn starts with nothing staked.
        d.play(fx, *t);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTable, ClearAndRepeat, ::testing::ValuesIn(kTableIds),
                         [](const auto& info) { return info.param.toStdString(); });

// Press on a chip, release over a wager area, through the window system.
void drag_chip(TableWindow& t, QWidget* chip, QWidget* to) {
    QWidget* window = t.window();
    QWindow* handle = window->windowHandle();
    const QPoint from = chip->mapTo(window, chip->rect().center());
    const QPoint over = to->mapTo(window, to->rect().center());
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, over);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, over);
}

// Wagers of every kind at every area of one round come back together.
TEST(RepeatAtBaccarat, PlacesEveryAreasWagerOfTheRoundHoweverItWentOn) {
    ProgramFixture fx;
    auto* t = dynamic_cast<baccarat::BaccaratWindow*>(fx.open(QStringLiteral("form40")));
    ASSERT_NE(t, nullptr);
    drag_chip(*t, t->chips().coin(t->chips().top_white()),
              t->area(baccarat::Area::Player).target());
    drag_chip(*t, t->chips().coin(t->chips().top_blue()), t->area(baccarat::Area::Banker).target());
    // The answer must be waiting before the click, since the click is what asks for it.
    fx.prompts.answer(QStringLiteral("15"));
    t->findChild<QPushButton*>(QStringLiteral("C_bet_Tie"))->click();
    fx.clock.run_until([&] { return !t->step_running(); });
    // Two dragged chips and one typed amount, all different, so a wager that came back at the
    // wrong area would show.
    const baccarat::Wagers placed{Money::dollars(10), Money::dollars(50), Money::dollars(15)};
    ASSERT_EQ(t->round().wagers(), placed);
    driver(QStringLiteral("form40")).play(fx, *t);
    ASSERT_EQ(t->round().wagers(), baccarat::Wagers{});

    const Money before = t->bankroll().balance();
    repeat_wager(*t);
    EXPECT_EQ(t->round().wagers(), placed);
    for (const baccarat::Area a : baccarat::kAreas)
        EXPECT_EQ(t->area(a).amount(), placed.of(a)) << static_cast<int>(a);
    // 10 + 50 + 15 dollars leave the bankroll in one Repeat.
    EXPECT_EQ(t->bankroll().balance(), before - Money::dollars(75));
}

// The chips lying on an area, in the order they were laid: their colours, and whether each lies
// on the area's target where the player sees it.
struct ChipsShown {
    std::vector<ChipColour> colours;
    bool all_on_the_area = true;
};
// Chips are siblings of the area's target, not its children, so both geometries share one
// coordinate system and compare directly. With no chips the flag stays true, so callers must check
// the colours as well.
ChipsShown chips_on(TableWindow& t, const WagerArea& area) {
    ChipsShown shown;
    const QWidget* target = area.target();
    for (int n = 0; n < t.chips().placed_count(); ++n) {
        ChipWidget* chip = t.chips().coin(kFirstPlaced + n);
        // Placed chips are numbered on from kFirstPlaced whatever area they lie on; the parent
        // sorts out those that lie elsewhere.
        if (!chip || chip->parentWidget() != target->parentWidget())
            continue;
        shown.colours.push_back(*t.chips().colour(kFirstPlaced + n));
        shown.all_on_the_area = shown.all_on_the_area && chip->isVisibleTo(&t) &&
                                target->geometry().contains(chip->geometry().center());
    }
    return shown;
}

// A wager typed at each card table's Bet command, and the same wager repeated.
struct TypedAt {
    QString id;
    std::function<void(TableWindow&)> bet; // the Bet command of the table's first area
};

class WagerChips : public ::testing::TestWithParam<TypedAt> {};

TEST_P(WagerChips, TypedAndRepeatedWagersShowTheChipsTheyAreMadeOf) {
    const TypedAt& at = GetParam();
    ProgramFixture fx;
    TableWindow* t = fx.open(at.id);
    ASSERT_NE(t, nullptr);
    // 85 = 50 + 25 + 10, laid from the largest chip down: blue, red, white.
    const std::vector<ChipColour> fifty_twenty_five_ten = {ChipColour::Blue, ChipColour::Red,
                                                           ChipColour::White};
    fx.prompts.answer(QStringLiteral("85"));
    at.bet(*t);
    fx.clock.run_until([&] { return !t->step_running(); });
    ASSERT_EQ(t->wager_areas().front().amount(), Money::dollars(85));
    ChipsShown typed = chips_on(*t, t->wager_areas().front());
    EXPECT_EQ(typed.colours, fifty_twenty_five_ten);
    EXPECT_TRUE(typed.all_on_the_area);
    // They are the wager's, not the stacks': the stacks keep every chip.
    EXPECT_EQ(t->chips().stack_count(), 30);

    driver(at.id).play(fx, *t);
    // No chip may be left from the typed wager, so those found after Repeat were laid by Repeat.
    EXPECT_EQ(t->chips().placed_count(), 0);
    repeat_wager(*t);
    ASSERT_EQ(t->wager_areas().front().amount(), Money::dollars(85));
    ChipsShown repeated = chips_on(*t, t->wager_areas().front());
    EXPECT_EQ(repeated.colours, fifty_twenty_five_ten);
    EXPECT_TRUE(repeated.all_on_the_area);
    fx.close(t);
}

// Baccarat takes the wager through a button for one area, the other two through the M_Bet action.
// Either way the amount must land on the first of wager_areas(), which is the one the test reads.
INSTANTIATE_TEST_SUITE_P(
    CardTables, WagerChips,
    ::testing::Values(
        TypedAt{QStringLiteral("form40"),
                [](TableWindow& t) {
                    t.findChild<QPushButton*>(QStringLiteral("c_bet_player"))->click();
                }},
        TypedAt{QStringLiteral("form1"),
                [](TableWindow& t) { t.findChild<QAction*>(QStringLiteral("M_Bet"))->trigger(); }},
        TypedAt{QStringLiteral("form30"),
                [](TableWindow& t) { t.findChild<QAction*>(QStringLiteral("M_Bet"))->trigger(); }}),
    [](const auto& info) { return info.param.id.toStdString(); });

} // namespace
} // namespace jkv::testing
