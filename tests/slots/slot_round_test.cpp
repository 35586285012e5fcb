// SPDX-License-Identifier: GPL-3.0-or-later
#include "slots/slot_round.h"

#include "support/fake_random.h"
#include "support/refused_commands.h"

#include "support/round_money.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace jkv::slot_machine {
namespace {

using Phase = SlotRound::Phase;

// A round with scripted draws.
struct Machine {
    testing::FakeRandom random;
    testing::RoundMoney money;
    // Members are initialised in declaration order and the round is built from random and money,
    // so those two have to stay declared above it.
    SlotRound round{random, money.bankroll, money.record};

    // Scripts the outcome draw and the three start delays (right, middle, left).
    void script(int r, int k = 0, std::array<int, 3> delays = {0, 2, 5}) {
        // The pushes follow the order in which the round draws: the outcome, a second draw if
        // there is one, then the delays. A push out of turn would script the wrong draw.
        random.push_upto(kOutcomeDraw, r);
        // Where second_draw_range gives 0 there is no second draw, nothing is pushed and k is
        // ignored. k counts from 1, so k = 1 scripts the value 0. An outcome with a second draw
        // needs an explicit k, as the default of 0 would push -1.
        if (const int n = second_draw_range(r))
            random.push_upto(n, k - 1);
        for (int d : delays)
            random.push_upto(5, d);
    }
    // Ticks until the reels stop; the number of ticks.
    int spin_out() {
        int ticks = 0;
        // The limit of 1000 ends the loop if the reels fail to stop. It lies far above a normal
        // play, which takes at most 95 + 12 ticks when the delays are zero.
        while (round.phase() == Phase::Spinning && ticks < 1000) {
            EXPECT_TRUE(round.spin_tick());
            ++ticks;
        }
        return ticks;
    }
};

// Machine is a base of its own so that the command table further down can work on a bare Machine,
// without a gtest fixture, while the tests here use round, random and money as their own members.
struct SlotRoundTest : ::testing::Test, Machine {
    // Wager, pull, release, spin: the play waits for its settlement.
    void play_to_stop(Money stake, int r, int k = 0) {
        // A zero stake has to skip wager(), which refuses Money(). This is the way to play the
        // empty pull that New leaves open.
        if (stake > Money()) {
            // An ASSERT in a helper leaves only the helper. The calling test goes on, so its own
            // checks then run on an unfinished play.
            ASSERT_TRUE(round.wager(stake));
        }
        // The script must be in place before release_arm(), which draws the outcome; the delays
        // are drawn on the first tick.
        script(r, k);
        ASSERT_TRUE(round.pull());
        ASSERT_TRUE(round.release_arm());
        spin_out();
        ASSERT_EQ(round.phase(), Phase::Stopped);
    }
    // Picks the events of type E out of the mixed list, as copies and in their order. The result
    // is empty when there are none, so callers check the size before they index.
    template <class E> std::vector<E> events_of(const std::vector<SlotEvent>& events) {
        std::vector<E> found;
        for (const SlotEvent& e : events)
            if (const E* x = std::get_if<E>(&e))
                found.push_back(*x);
        return found;
    }
};

TEST_F(SlotRoundTest, StartPositionsShowWholeSymbols) {
    for (int drawn : {0, 1, 12, 13}) {
        random.push_upto(13, drawn);
        random.push_upto(13, drawn);
        random.push_upto(13, drawn);
        ASSERT_TRUE(round.draw_start_positions());
        // A whole symbol sits at an even position, so an odd draw moves up by one: 1 becomes 2 and
        // 13 becomes 14, while 0 and 12 stay.
        const int expected = drawn % 2 ? drawn + 1 : drawn;
        EXPECT_EQ(round.positions(), (std::array<int, 3>{expected, expected, expected})) << drawn;
        // take_events() also empties the list, so each pass counts just the one event of its own
        // draw.
        const auto moved = events_of<ReelsMoved>(round.take_events());
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(moved[0].positions, round.positions());
    }
}

TEST_F(SlotRoundTest, WholePlaysPayTheirOutcome) {
    struct Case {
        const char* what;
        Money stake;
        int r, k;
        Money win;
        std::string announcement, jingle, cue, record;
    };
    // The win is the stake times the multiplier: 25 x 20 = 500, 10 x 8 = 80, 12.50 x 4 = 50, 3 x 2
    // = 6. A loss has no announcement, jingle or cue, yet its record still names the three
    // symbols.
    const Case cases[] = {
        {"three bars", Money::dollars(25), 0, 0, Money::dollars(500),
         "Three Bars! You Win 500 Dollars!", "jingle2", "slot1", "Three Bars!"},
        {"bar at the top of the range", Money::dollars(1), 4, 0, Money::dollars(20),
         "Three Bars! You Win 20 Dollars!", "jingle2", "slot1", "Three Bars!"},
        {"three oranges", Money::dollars(10), 20, 1, Money::dollars(80),
         "Three Oranges! You Win 80 Dollars!", "jingle2", "slot6", "Three Oranges!"},
        {"12.5 on four", Money::cents(1250), 32, 1, Money::dollars(50),
         "Two Cherries and a Lemon. You Win 50 Dollars!", "jingle1", "slot8",
         "Two Cherries and a Lemon."},
        {"a win below ten", Money::dollars(3), 75, 3, Money::dollars(6),
         "Two Cherries. You Win 6 Dollars!", "jingle1", "slot10", "Two Cherries."},
        {"three lemons lose", Money::dollars(25), 76, 0, Money(), "", "", "",
         "Lemon, Lemon, Lemon"},
        {"bar lemon bar loses", Money::dollars(25), 171, 0, Money(), "", "", "", "Bar, Lemon, Bar"},
    };
    // The cases run on one round without a reset, so from the second on each also shows that the
    // settlement before it left the round ready for a new wager.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play_to_stop(c.stake, c.r, c.k);
        EXPECT_EQ(round.positions(), round.targets());
        EXPECT_EQ(round.win(), c.win);
        // Taking the events here splits the play in two: the draw and the stop are in this batch,
        // the payment and the record in the one after settle().
        const auto events = round.take_events();
        const auto drawn = events_of<OutcomeDrawn>(events);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].cue, c.cue);
        const auto stopped = events_of<ReelsStopped>(events);
        ASSERT_EQ(stopped.size(), 1u);
        EXPECT_EQ(stopped[0].win, c.win);
        EXPECT_EQ(stopped[0].announcement, c.announcement);
        EXPECT_EQ(stopped[0].jingle, c.jingle);
        EXPECT_TRUE(std::holds_alternative<ReelsStopped>(events.back()));

        ASSERT_TRUE(round.settle());
        const auto settled = round.take_events();
        const auto paid = events_of<Paid>(settled);
        // A loss sends no Paid event at all, rather than one with a zero amount.
        ASSERT_EQ(paid.size(), c.win.is_zero() ? 0u : 1u);
        if (!paid.empty()) {
            EXPECT_EQ(paid[0].amount, c.win);
        }
        const auto record = events_of<RoundSettled>(settled);
        ASSERT_EQ(record.size(), 1u);
        EXPECT_EQ(record[0].wager, c.stake);
        EXPECT_EQ(record[0].kind, "Pull");
        EXPECT_EQ(record[0].outcome, c.record);
        EXPECT_EQ(record[0].paid_back, c.win);
        EXPECT_TRUE(record[0].played_out);
        // The emptied stake is reported last, after the payment and the record.
        ASSERT_TRUE(std::holds_alternative<StakeChanged>(settled.back()));
        EXPECT_EQ(std::get<StakeChanged>(settled.back()).stake, Money());
        EXPECT_EQ(round.phase(), Phase::Ready);
        EXPECT_EQ(round.multiplier(), 0);
        EXPECT_EQ(round.stake(), Money());
        // Settling uses up the right to pull, so the next play needs a wager or New first.
        EXPECT_FALSE(round.can_pull());
    }
}

TEST_F(SlotRoundTest, WagersAddUpUntilThePull) {
    EXPECT_FALSE(round.can_pull());
    EXPECT_TRUE(round.wager(Money::dollars(10)));
    EXPECT_TRUE(round.wager(Money::cents(250)));
    EXPECT_EQ(round.stake(), Money::cents(1250));
    EXPECT_TRUE(round.can_pull());
    const auto changes = events_of<StakeChanged>(round.take_events());
    ASSERT_EQ(changes.size(), 2u);
    // The event carries the total so far and not the coin just added: 10 + 2.50 = 12.50.
    EXPECT_EQ(changes[1].stake, Money::cents(1250));
}

TEST_F(SlotRoundTest, ATakenBackStakeLeavesThePullAsBeforeTheFirstCoin) {
    EXPECT_FALSE(round.take_back());
    ASSERT_TRUE(round.wager(Money::dollars(10)));
    ASSERT_TRUE(round.wager(Money::dollars(25)));
    // Drops the two wager events, so that the count below is that of take_back() alone.
    round.take_events();
    ASSERT_TRUE(round.take_back());
    EXPECT_EQ(round.stake(), Money());
    EXPECT_FALSE(round.can_pull());
    const auto changes = events_of<StakeChanged>(round.take_events());
    // Both coins, 35 dollars together, come back in one step with a single event.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].stake, Money());
    EXPECT_FALSE(round.take_back()) << "nothing left to take back";

    // After New a pull is allowed with an empty slot: taking a stake back keeps that.
    ASSERT_TRUE(round.new_game());
    const bool free_pull = round.can_pull();
    ASSERT_TRUE(round.wager(Money::dollars(10)));
    ASSERT_TRUE(round.take_back());
    EXPECT_EQ(round.can_pull(), free_pull);
}

// What each command does in each state: accepted or refused, and a refusal changes nothing.
TEST_F(SlotRoundTest, CommandsAreRefusedOutsideTheirState) {
    // The enumerators stand in the order of the commands list below, and the states name their
    // accepted commands by them. A command added to one has to go into the other at the same
    // place.
    enum Command { Wager, WagerZero, Pull, Release, Tick, Settle, Abandon, NewGame, Start };
    const std::vector<testing::RoundCommand<Machine>> commands = {
        {"wager", [](Machine& t) { return t.round.wager(Money::dollars(5)); }},
        {"wager 0", [](Machine& t) { return t.round.wager(Money()); }},
        {"pull", [](Machine& t) { return t.round.pull(); }},
        {"release", [](Machine& t) { return t.round.release_arm(); }},
        {"tick", [](Machine& t) { return t.round.spin_tick(); }},
        {"settle", [](Machine& t) { return t.round.settle(); }},
        {"abandon", [](Machine& t) { return t.round.abandon(); }},
        {"new game", [](Machine& t) { return t.round.new_game(); }},
        {"start positions", [](Machine& t) { return t.round.draw_start_positions(); }},
    };
    // Each state has a name, the steps that lead to it and the commands it accepts. WagerZero is
    // in no list, so it is refused everywhere. Wager, NewGame and Start end with the pull, and
    // Abandon is open from the pull until the settlement.
    const std::vector<testing::RoundState<Machine>> states = {
        {"no wager", [](Machine&) {}, {Wager, NewGame, Start}},
        {"wager in",
         [](Machine& t) { t.round.wager(Money::dollars(10)); },
         {Wager, Pull, NewGame, Start}},
        {"arm down",
         [](Machine& t) {
             // No draw is scripted here, because the outcome is not drawn until the arm is
             // released.
             t.round.wager(Money::dollars(10));
             t.round.pull();
         },
         {Release, Abandon}},
        {"spinning",
         [](Machine& t) {
             t.round.wager(Money::dollars(10));
             t.script(0);
             t.round.pull();
             t.round.release_arm();
         },
         {Tick, Abandon}},
        {"stopped",
         [](Machine& t) {
             t.round.wager(Money::dollars(10));
             t.script(0);
             t.round.pull();
             t.round.release_arm();
             t.spin_out();
         },
         {Settle, Abandon}},
    };
    // This tuple is what a refused command must leave unchanged.
    testing::check_commands_by_state<Machine>(commands, states, [](Machine& t) {
        return std::tuple(t.round.phase(), t.round.stake(), t.round.positions());
    });
}

TEST_F(SlotRoundTest, TheFirstTickDrawsTheDelaysRightMiddleLeft) {
    ASSERT_TRUE(round.wager(Money::dollars(10)));
    // Outcome 76 has no second draw, which is why the count below comes to 1 + 3 = 4.
    script(76, 0, {0, 1, 5}); // right 0, middle 1, left 5
    round.pull();
    round.release_arm();
    const auto start = round.positions();
    EXPECT_EQ(round.next_tick_ms(), 1);
    round.spin_tick();
    // A delay is the number of ticks a reel sits out: the right reel with 0 moves at once, the
    // middle one with 1 moves on the second tick, and the left one with 5 is still at rest after
    // two.
    EXPECT_EQ(round.positions()[kRight], start[kRight] + 1);
    EXPECT_EQ(round.positions()[kMiddle], start[kMiddle]);
    EXPECT_EQ(round.positions()[kLeft], start[kLeft]);
    round.spin_tick();
    EXPECT_EQ(round.positions()[kMiddle], start[kMiddle] + 1);
    EXPECT_EQ(round.positions()[kLeft], start[kLeft]);
    EXPECT_EQ(random.draws, 4); // outcome and three delays, none on later ticks
    round.spin_tick();
    EXPECT_EQ(random.draws, 4);
}

TEST_F(SlotRoundTest, TicksRunUpFromOneMillisecondAndStopWithinTwelveMore) {
    ASSERT_TRUE(round.wager(Money::dollars(10)));
    script(0, 0, {0, 0, 0});
    round.pull();
    round.release_arm();
    std::vector<int> intervals{round.next_tick_ms()};
    while (round.phase() == Phase::Spinning) {
        round.spin_tick();
        intervals.push_back(round.next_tick_ms());
    }
    // One wait before each tick: 1 ms first, then the interval each tick set.
    intervals.pop_back();
    // This has to be an ASSERT, since the checks below index up to element 94.
    ASSERT_GE(intervals.size(), 95u);
    EXPECT_LE(intervals.size(), 95u + 12u);
    EXPECT_EQ(intervals[0], 1);
    EXPECT_EQ(intervals[1], 1); // 1.05 rounds to 1
    // The values fit a growth of 5 percent per tick: 1.05 to the power 94 is about 98.1, and to
    // the power 95 about 103.
    EXPECT_EQ(intervals[95 - 1], 98);
    // A maximum of 103 shows that the interval stops growing once the run-up is over, however many
    // ticks follow.
    EXPECT_EQ(*std::max_element(intervals.begin(), intervals.end()), 103);
    EXPECT_EQ(round.positions(), (std::array<int, 3>{kBar, kBar, kBar}));
}

TEST_F(SlotRoundTest, NewGameEmptiesTheSlotButKeepsThePull) {
    ASSERT_TRUE(round.wager(Money::dollars(25)));
    ASSERT_TRUE(round.new_game());
    EXPECT_EQ(round.stake(), Money());
    EXPECT_TRUE(round.can_pull());
    // A pull with nothing in the slot spins and pays nothing.
    play_to_stop(Money(), 0);
    // The scripted outcome 0 is three bars, a winner, but 20 times an empty stake is nothing. The
    // play therefore ends like a loss, without announcement or payment.
    const auto stopped = events_of<ReelsStopped>(round.take_events());
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0].win, Money());
    EXPECT_TRUE(stopped[0].announcement.empty());
    ASSERT_TRUE(round.settle());
    EXPECT_TRUE(events_of<Paid>(round.take_events()).empty());
}

// A play ended early (the window closed, New) is paid when its outcome was drawn, forfeited when
// not, and in either case settles once.
TEST_F(SlotRoundTest, AnAbandonedPlaySettlesOnce) {
    struct Case {
        const char* when;
        int ticks; // -1: abandoned with the arm down
        Money paid;
    };
    const Case cases[] = {
        {"arm down", -1, Money()},
        {"first tick", 0, Money::dollars(200)},
        {"mid-spin", 40, Money::dollars(200)},
        {"stopped", 1000, Money::dollars(200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // These locals hide the fixture's members of the same names, so each case starts with a
        // fresh round and its own script.
        testing::FakeRandom random;
        testing::RoundMoney money;
        SlotRound round(random, money.bankroll, money.record);
        round.wager(Money::dollars(10));
        // Three bars on 10 dollars would pay 200. With the arm still down this draw is left
        // unused, and so that case expects no payment.
        random.push_upto(kOutcomeDraw, 0);
        round.pull();
        if (c.ticks >= 0) {
            round.release_arm();
            // The phase check ends the loop when the reels stop, so 1000 ticks just means a full
            // spin.
            for (int i = 0; i < c.ticks && round.phase() == Phase::Spinning; ++i)
                round.spin_tick();
        }
        // Clears what the play has sent so far; the events counted below come from abandon()
        // alone.
        round.take_events();
        ASSERT_TRUE(round.abandon());
        const auto events = round.take_events();
        const auto paid = events_of<Paid>(events);
        ASSERT_EQ(paid.size(), c.paid.is_zero() ? 0u : 1u);
        if (!paid.empty()) {
            EXPECT_EQ(paid[0].amount, c.paid);
        }
        const auto record = events_of<RoundSettled>(events);
        ASSERT_EQ(record.size(), 1u);
        // Even a play whose reels had stopped counts as not played out when abandon() settles it.
        EXPECT_FALSE(record[0].played_out);
        EXPECT_EQ(record[0].wager, Money::dollars(10));
        EXPECT_EQ(record[0].paid_back, c.paid);
        // Once the outcome is drawn, abandon() puts the reels on their targets, even in mid-spin.
        // With the arm down there are no targets yet.
        if (c.ticks >= 0) {
            EXPECT_EQ(round.positions(), (std::array<int, 3>{kBar, kBar, kBar}));
        }
        EXPECT_EQ(round.phase(), Phase::Ready);
        EXPECT_EQ(round.stake(), Money());
        EXPECT_FALSE(round.can_pull());
        // Neither way of settling works a second time, and the refusals send no events, so the win
        // cannot be paid twice.
        EXPECT_FALSE(round.abandon());
        EXPECT_FALSE(round.settle());
        EXPECT_TRUE(round.take_events().empty());
    }
}

} // namespace
} // namespace jkv::slot_machine
