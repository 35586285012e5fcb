// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/roulette_round.h"

#include "support/fake_random.h"
#include "support/round_money.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace jkv::roulette {
namespace {

// Drives a RouletteRound through its commands without a window and checks phases, events, stakes
// and money. A round goes from Betting through spin() to Spinning, through stop_wheel() to
// Announcing, and through clear_table() back to Betting. Accepted commands leave events in a queue
// that take_events() empties, so the tests often drain it before the step they want to look at.
// Chance comes from a FakeRandom, whose draws must be scripted in the order the wheel asks for
// them: first the opening frame, then the code.
const Money kTen = Money::dollars(10);
const Money kBankroll = Money::dollars(9950);

// Twips inside a number spot (615 x 930) where a stack chip (480 x 390) lies wholly inside, or
// hangs over the top edge.
constexpr double kInsideX = 300, kInsideY = 465;
// Drop points are the chip's middle. With a chip 390 high, a middle at 90 puts its top at 90 - 195
// = -105, outside the spot, while at 465 it spans 270 to 660 and stays inside.
constexpr double kOverTopY = 90;

// Stops the wheel with the bankroll at `before` ahead of the credit.
bool stop_from(RouletteRound& r, testing::FakeRandom& random, Money before) {
    // Setting the balance just before the stop makes the total after the credit predictable,
    // whatever happened to the bankroll earlier. The reset happens even if the round then refuses
    // to stop.
    r.bankroll().reset(before);
    return r.stop_wheel(random);
}

struct RoundTest : ::testing::Test {
    testing::RoundMoney money;
    // Built on the bankroll and record in money, so money must be declared first: members are
    // constructed in the order of declaration.
    RouletteRound round{money.bankroll, money.record};
    testing::FakeRandom random;

    std::vector<RoundEvent> events() { return round.take_events(); }
    // Empties the whole queue, so events of other types taken in the same call are lost. A test
    // that needs several types from one step has to call events() once and look through that list.
    template <class E> std::vector<E> events_of() {
        std::vector<E> out;
        for (RoundEvent& e : events())
            if (auto* x = std::get_if<E>(&e))
                out.push_back(*x);
        return out;
    }
    // Needs a bet on the table, since a spin without one is refused. A failed ASSERT here leaves
    // only this helper; the calling test goes on.
    void spin_to(int code) {
        random.push_upto(3, 2);
        random.push_spin(code);
        ASSERT_TRUE(round.spin(random));
        ASSERT_TRUE(stop_from(round, random, kBankroll));
    }
};

TEST_F(RoundTest, AWholeRoundThroughItsCommands) {
    EXPECT_TRUE(round.bet_on(17, kTen));
    EXPECT_TRUE(round.drop(8, 600, kInsideY, kTen)); // over 8's right edge: split 8-11
    EXPECT_TRUE(round.bet_on(kBlackSpot, Money::dollars(50)));
    const auto placed = events_of<BetPlaced>();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].wager, (Wager{BetKind::Straight, {17}, kTen}));
    EXPECT_EQ(placed[1].wager, (Wager{BetKind::Split, {8, 11}, kTen}));
    EXPECT_EQ(placed[1].position, DropPosition::SplitRt);
    EXPECT_EQ(placed[2].wager.kind, BetKind::Black);
    EXPECT_EQ(placed[2].wager.codes.size(), 18u);
    EXPECT_EQ(round.board().placed_count(), 3);

    random.push_upto(3, 2);
    random.push_spin(17);
    ASSERT_TRUE(round.spin(random));
    EXPECT_EQ(round.phase(), Phase::Spinning);
    // Besides the check, this drains the queue, so the list taken after the stop holds only what
    // the stop produced.
    ASSERT_EQ(events_of<SpinStarted>().size(), 1u);
    ASSERT_TRUE(stop_from(round, random, kBankroll - Money::dollars(20)));
    EXPECT_EQ(round.phase(), Phase::Announcing);
    const std::vector<RoundEvent> ended = events();
    ASSERT_EQ(ended.size(), 3u);
    EXPECT_EQ(std::get<WheelStopped>(ended[0]).code, 17);
    // The credit goes into the bankroll the spin was played from.
    EXPECT_EQ(
        std::get<Paid>(ended[1]),
        (Paid{Money::dollars(460), Money(), kBankroll - Money::dollars(20) + Money::dollars(460)}));
    EXPECT_EQ(money.bankroll.balance(), kBankroll + Money::dollars(440));
    const auto& settled = std::get<RoundSettled>(ended[2]);
    EXPECT_EQ(settled.code, 17);
    // The straight returns 10 * 36 = 360 and black, which includes 17, returns 50 * 2 = 100. The
    // split 8-11 loses, so the credit is 460 and the balance goes from 9930 to 10390.
    EXPECT_EQ(settled.settlement.credit, Money::dollars(460));
    EXPECT_EQ(settled.settlement.message, " 17, a Winner! You Win 460 Dollars!");
    EXPECT_EQ(settled.settlement.pending_cue, " 17roul");
    EXPECT_EQ(settled.settlement.after_cue, "");
    ASSERT_EQ(settled.wagers.size(), 3u);
    EXPECT_EQ(settled.wagers[0].paid, Money::dollars(360));
    EXPECT_FALSE(settled.wagers[1].won);
    EXPECT_EQ(settled.wagers[1].paid, Money());
    EXPECT_EQ(settled.wagers[2].paid, Money::dollars(100));
    EXPECT_EQ(random.remaining(), 0u);
    // The stakes stay on the layout through the announcement.
    EXPECT_EQ(round.board().placed_count(), 3);

    ASSERT_TRUE(round.clear_table());
    EXPECT_EQ(round.phase(), Phase::Betting);
    EXPECT_TRUE(round.board().stakes.empty());
    EXPECT_EQ(round.board().placed_count(), 0);
    EXPECT_FALSE(round.has_bets());
    // The pile position for 17 is back at 1800: the spot's top 1350 plus its height 930, less 480.
    EXPECT_EQ(round.board().chip_y[17], 1350 + 930 - 480);
    EXPECT_EQ(events_of<TableCleared>().size(), 1u);
}

// Brings a fresh round into a phase.
using PhaseSetup = std::function<void(RouletteRound&, testing::FakeRandom&)>;
void no_bet(RouletteRound&, testing::FakeRandom&) {}
void one_bet(RouletteRound& r, testing::FakeRandom&) {
    r.bet_on(17, kTen);
}
void spinning(RouletteRound& r, testing::FakeRandom& random) {
    one_bet(r, random);
    r.spin(random);
}
// Each setup builds on the one before it: a bet, then the spin, then the stop. No draws are
// scripted, because the rows that use them check phases and not the winning code.
void announcing(RouletteRound& r, testing::FakeRandom& random) {
    spinning(r, random);
    stop_from(r, random, kBankroll);
}

using Command = std::function<bool(RouletteRound&, testing::FakeRandom&)>;
bool drop_inside(RouletteRound& r, testing::FakeRandom&) {
    return r.drop(17, kInsideX, kInsideY, kTen);
}
// Accepted even on a round with no earlier drop, because the remembered spot and position start
// out as a valid bet.
bool repeat(RouletteRound& r, testing::FakeRandom&) {
    return r.repeat_last(kTen);
}
bool menu_bet(RouletteRound& r, testing::FakeRandom&) {
    return r.bet_on(kRedSpot, Money::dollars(50));
}
bool spin(RouletteRound& r, testing::FakeRandom& random) {
    return r.spin(random);
}
bool stop(RouletteRound& r, testing::FakeRandom& random) {
    return stop_from(r, random, kBankroll);
}
bool clear(RouletteRound& r, testing::FakeRandom&) {
    return r.clear_table();
}

TEST_F(RoundTest, EachCommandIsTakenOnlyInItsPhases) {
    struct Row {
        const char* what;
        PhaseSetup setup;
        Command command;
        bool accepted;
        Phase after;
    };
    // Bets are taken only while Betting, a spin also needs a bet on the table, and a stop needs a
    // spinning wheel. Clearing is refused only while the wheel spins; on an empty table it is
    // accepted.
    const Row rows[] = {
        {"drop, no bet yet", no_bet, drop_inside, true, Phase::Betting},
        {"repeat, no bet yet", no_bet, repeat, true, Phase::Betting},
        {"menu bet, no bet yet", no_bet, menu_bet, true, Phase::Betting},
        {"spin, no bet yet", no_bet, spin, false, Phase::Betting},
        {"stop, no bet yet", no_bet, stop, false, Phase::Betting},
        {"clear, no bet yet", no_bet, clear, true, Phase::Betting},
        {"drop, bets placed", one_bet, drop_inside, true, Phase::Betting},
        {"spin, bets placed", one_bet, spin, true, Phase::Spinning},
        {"stop, bets placed", one_bet, stop, false, Phase::Betting},
        {"drop, spinning", spinning, drop_inside, false, Phase::Spinning},
        {"repeat, spinning", spinning, repeat, false, Phase::Spinning},
        {"menu bet, spinning", spinning, menu_bet, false, Phase::Spinning},
        {"spin, spinning", spinning, spin, false, Phase::Spinning},
        {"stop, spinning", spinning, stop, true, Phase::Announcing},
        {"clear, spinning", spinning, clear, false, Phase::Spinning},
        {"drop, announcing", announcing, drop_inside, false, Phase::Announcing},
        {"repeat, announcing", announcing, repeat, false, Phase::Announcing},
        {"menu bet, announcing", announcing, menu_bet, false, Phase::Announcing},
        {"spin, announcing", announcing, spin, false, Phase::Announcing},
        {"stop, announcing", announcing, stop, false, Phase::Announcing},
        {"clear, announcing", announcing, clear, true, Phase::Betting},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // These locals hide the fixture's members of the same purpose, giving every row a new
        // round so that no phase or stake carries over.
        testing::RoundMoney money;
        RouletteRound r(money.bankroll, money.record);
        testing::FakeRandom rnd;
        row.setup(r, rnd);
        // Drops the events of the setup; otherwise the check that a refused command sends none
        // would fail on them.
        r.take_events();
        // A copy, not a reference, so it keeps the board as it was for the comparison after the
        // command.
        const BetBoard before = r.board();
        EXPECT_EQ(row.command(r, rnd), row.accepted);
        EXPECT_EQ(r.phase(), row.after);
        if (!row.accepted) {
            EXPECT_TRUE(r.take_events().empty());
            EXPECT_EQ(r.board().chips, before.chips);
            EXPECT_EQ(r.board().stakes.spot, before.stakes.spot);
        }
    }
}

TEST_F(RoundTest, DropsAreRememberedAndRepeated) {
    // Right after opening, a repeat is a straight bet on 1.
    ASSERT_TRUE(round.repeat_last(kTen));
    EXPECT_EQ(round.board().stakes.spot[1], kTen);

    ASSERT_TRUE(round.drop(17, kInsideX, kOverTopY, kTen));
    EXPECT_EQ(round.last_spot(), 17);
    EXPECT_EQ(round.last_position(), DropPosition::SplitUp);
    ASSERT_TRUE(round.repeat_last(Money::dollars(25)));
    // The repeat adds to the earlier bet on the same split: 10 + 25 = 35, recorded under both
    // numbers.
    EXPECT_EQ(round.board().stakes.split_stake.on(17), Money::dollars(35));
    EXPECT_EQ(round.board().stakes.split_stake.on(18), Money::dollars(35));
    const auto placed = events_of<BetPlaced>();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[2].wager, (Wager{BetKind::Split, {17, 18}, Money::dollars(25)}));
    // Tops grow downwards, so the second chip of a pile has the smaller top, one step above the
    // first.
    EXPECT_EQ(placed[2].chip.top, placed[1].chip.top - kChipStackStep);

    // Over the left edge of 1: handed back, remembered, and nothing to repeat.
    EXPECT_FALSE(round.drop(1, 75, kInsideY, kTen));
    EXPECT_EQ(round.last_position(), DropPosition::Bad);
    EXPECT_FALSE(round.repeat_last(kTen));
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(round.wagers().size(), 3u);

    // Not a spot: refused and not remembered.
    EXPECT_FALSE(round.drop(60, kInsideX, kInsideY, kTen));
    // Index 60 falls in the gap between spots 52 and 100. The remembered spot is still 1, from the
    // drop over the left edge, which was refused but remembered.
    EXPECT_EQ(round.last_spot(), 1);
}

TEST_F(RoundTest, BetsAreTakenBackBeforeTheSpinAndPlacedAgainWhereTheyLay) {
    EXPECT_FALSE(round.take_back());
    ASSERT_TRUE(round.drop(17, kInsideX, kOverTopY, kTen));
    // Spot and position together are enough to place the bet again through bet_at(), without the
    // point where the chip was dropped.
    const BetPlaced first = events_of<BetPlaced>().at(0);
    ASSERT_TRUE(round.take_back());
    EXPECT_FALSE(round.has_bets());
    EXPECT_EQ(round.board().stakes.split_stake.on(17), Money());
    EXPECT_EQ(events_of<TableCleared>().size(), 1u);

    ASSERT_TRUE(round.bet_at(first.spot, first.position, kTen));
    const auto again = events_of<BetPlaced>();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].wager, first.wager);
    EXPECT_FALSE(round.bet_at(17, DropPosition::Bad, kTen));
}

TEST_F(RoundTest, TheWagersOfASpinAddUpToWhatTheSettlementCredits) {
    const Money five = Money::dollars(5);
    // One bet on every spot leaves out splits, corners and six-lines, which have no spot of their
    // own and come only from a chip hanging over an edge. The five drops add them. At 17, x 600
    // passes the right edge, y 30 the top and y 900 the bottom; on a street, x 600 reaches the
    // next street and x 0 the previous one.
    const auto bet_everything = [&](RouletteRound& r) {
        for (const Spot& s : r.layout().spots())
            ASSERT_TRUE(r.bet_on(s.index, five));
        ASSERT_TRUE(r.drop(17, kInsideX, kOverTopY, five));        // split 17-18
        ASSERT_TRUE(r.drop(17, 600, 30, five));                    // corner 17, 18, 20, 21
        ASSERT_TRUE(r.drop(17, 600, 900, five));                   // corner 16, 17, 19, 20
        ASSERT_TRUE(r.drop(kFirstStreetSpot + 5, 600, 465, five)); // six-line 16 to 21
        ASSERT_TRUE(r.drop(kFirstStreetSpot + 5, 0, 465, five));   // six-line 13 to 18
    };
    // Runs through every winning code, both zeros included, with a new round each time. For 17,
    // the straight on it returns 5 * 36 = 180 and the split 17-18 returns 5 * 18 = 90.
    for (int code = 1; code <= kCodeCount; ++code) {
        SCOPED_TRACE(code);
        testing::RoundMoney money;
        RouletteRound r(money.bankroll, money.record);
        bet_everything(r);
        testing::FakeRandom rnd;
        rnd.push_upto(3, 0);
        rnd.push_spin(code);
        ASSERT_TRUE(r.spin(rnd));
        ASSERT_TRUE(stop_from(r, rnd, kBankroll));
        std::optional<RoundSettled> settled;
        for (RoundEvent& e : r.take_events())
            if (auto* s = std::get_if<RoundSettled>(&e))
                settled = *s;
        // Guards the dereference below: without a RoundSettled event the optional is empty.
        ASSERT_TRUE(settled);
        Money paid;
        std::set<BetKind> kinds;
        for (const SettledWager& w : settled->wagers) {
            paid += w.paid;
            kinds.insert(w.wager.kind);
        }
        // The amounts per wager and the total credit are reported side by side in the event, and
        // must agree for every code.
        EXPECT_EQ(paid, settled->settlement.credit);
        EXPECT_EQ(kinds.size(), 14u); // every kind of bet was on the layout
    }
}

TEST_F(RoundTest, ANewGameAbandonsTheSpinUnsettled) {
    round.bet_on(17, kTen);
    random.push_upto(3, 0);
    ASSERT_TRUE(round.spin(random));
    round.take_events();
    round.new_game();
    EXPECT_EQ(round.phase(), Phase::Betting);
    EXPECT_TRUE(round.board().stakes.empty());
    EXPECT_FALSE(round.has_bets());
    // The wheel that was spinning is gone, so a late stop is refused and adds no event: the list
    // below holds only the clearing.
    EXPECT_FALSE(stop_from(round, random, kBankroll));
    const std::vector<RoundEvent> after = events();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<TableCleared>(after[0]));
    EXPECT_FALSE(round.spin(random)); // the stakes went with the old game
}

TEST_F(RoundTest, TheWheelDrawsItsFirstFrameThenTheCode) {
    struct Row {
        double frame_r;
        int frame;
        int code;
    };
    // The frame is one of 0 to 3, the draw times four with the fraction cut off: 0.5 gives 2, and
    // 0.99 gives 3.96, so 3.
    const Row rows[] = {{0.0, 0, 1}, {0.5, 2, 37}, {0.99, 3, 38}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        round.bet_on(1, kTen);
        // Also removes the TableCleared event that the clear at the end of the previous row left
        // behind.
        round.take_events();
        random.push(row.frame_r);
        random.push(1.5); // outside [0, 1): asked again
        random.push_spin(row.code);
        ASSERT_TRUE(round.spin(random));
        ASSERT_TRUE(stop_from(round, random, kBankroll));
        const std::vector<RoundEvent> e = events();
        // The straight on 1 wins when 1 comes, and is paid.
        ASSERT_EQ(e.size(), row.code == 1 ? 4u : 3u);
        EXPECT_EQ(std::get<SpinStarted>(e[0]).first_frame, row.frame);
        EXPECT_EQ(std::get<WheelStopped>(e[1]).code, row.code);
        // Nothing left over shows that the 1.5 was drawn and rejected, not skipped.
        EXPECT_EQ(random.remaining(), 0u);
        // Back to Betting, or the next row's bet would be refused.
        round.clear_table();
    }
}

TEST_F(RoundTest, NoWinIsAnnouncedWithASigh) {
    round.bet_on(kBlackSpot, kTen);
    round.take_events();
    // Zero is neither red nor black, so the bet on black loses.
    spin_to(kZeroCode);
    const auto settled = events_of<RoundSettled>();
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_EQ(settled[0].settlement.message, "0, not a Winner.");
    EXPECT_EQ(settled[0].settlement.after_cue, "ahh");
    EXPECT_EQ(settled[0].settlement.credit, Money());
    EXPECT_FALSE(settled[0].wagers[0].won);
}

} // namespace
} // namespace jkv::roulette
