// SPDX-License-Identifier: GPL-3.0-or-later
#include "slots/outcome.h"

#include <cmath>
#include <gtest/gtest.h>

namespace jkv::slot_machine {
namespace {

// The inputs r and k come first, then what draw_outcome must give for them. Rows that pay nothing
// have multiplier 0 with an empty message and cue.
struct Row {
    int r, k;
    std::array<int, 3> target;
    int multiplier;
    const char* message;
    const char* cue;
};

class OutcomeTableTest : public ::testing::TestWithParam<Row> {};

TEST_P(OutcomeTableTest, DrawGivesTheRow) {
    const Row row = GetParam();
    const Outcome o = draw_outcome(row.r, row.k);
    EXPECT_EQ(o.target, row.target);
    EXPECT_EQ(o.multiplier, row.multiplier);
    EXPECT_EQ(o.message, row.message);
    EXPECT_EQ(o.cue, row.cue);
}

constexpr std::array<int, 3> targets(int l, int m, int r) {
    return {l, m, r};
}

// Every row at both ends of its range of r, every second draw.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, OutcomeTableTest,
    ::testing::Values(
        Row{0, 0, targets(kBar, kBar, kBar), 20, "Three Bars!", "slot1"},
        Row{4, 0, targets(kBar, kBar, kBar), 20, "Three Bars!", "slot1"},
        Row{5, 1, targets(kBell, kBell, kBell), 16, "Three Bells!", "slot2"},
        Row{5, 2, targets(kBell, kBell, kBar), 16, "Two Bells and a Bar!", "slot3"},
        Row{10, 1, targets(kBell, kBell, kBell), 16, "Three Bells!", "slot2"},
        Row{10, 2, targets(kBell, kBell, kBar), 16, "Two Bells and a Bar!", "slot3"},
        Row{11, 1, targets(kPlum, kPlum, kPlum), 12, "Three Plums!", "slot4"},
        Row{19, 2, targets(kPlum, kPlum, kBar), 12, "Two Plums and a Bar!", "slot5"},
        Row{20, 1, targets(kOrange, kOrange, kOrange), 8, "Three Oranges!", "slot6"},
        Row{31, 2, targets(kOrange, kOrange, kBar), 8, "Two Oranges and a Bar!", "slot7"},
        Row{32, 1, targets(kCherries, kCherries, kLemon), 4, "Two Cherries and a Lemon.", "slot8"},
        Row{56, 2, targets(kCherries, kCherries, kBell), 4, "Two Cherries and a Bell.", "slot9"},
        Row{57, 1, targets(kCherries, kCherries, kPlum), 2, "Two Cherries.", "slot10"},
        Row{57, 2, targets(kCherries, kCherries, kBar), 2, "Two Cherries.", "slot10"},
        Row{75, 3, targets(kCherries, kCherries, kOrange), 2, "Two Cherries.", "slot10"},
        Row{76, 0, targets(kLemon, kLemon, kLemon), 0, "", ""},
        Row{87, 0, targets(kLemon, kLemon, kLemon), 0, "", ""},
        Row{88, 0, targets(kLemon, kBar, kBar), 0, "", ""},
        Row{99, 0, targets(kLemon, kBar, kBar), 0, "", ""},
        Row{100, 0, targets(kLemon, kOrange, kBar), 0, "", ""},
        Row{111, 0, targets(kLemon, kOrange, kBar), 0, "", ""},
        Row{112, 0, targets(kLemon, kBar, kOrange), 0, "", ""},
        Row{123, 0, targets(kLemon, kBar, kOrange), 0, "", ""},
        Row{124, 0, targets(kLemon, kBell, kCherries), 0, "", ""},
        Row{135, 0, targets(kLemon, kBell, kCherries), 0, "", ""},
        Row{136, 0, targets(kPlum, kLemon, kPlum), 0, "", ""},
        Row{147, 0, targets(kPlum, kLemon, kPlum), 0, "", ""},
        Row{148, 0, targets(kLemon, kBar, kLemon), 0, "", ""},
        Row{159, 0, targets(kLemon, kBar, kLemon), 0, "", ""},
        Row{160, 0, targets(kBar, kLemon, kBar), 0, "", ""},
        Row{171, 0, targets(kBar, kLemon, kBar), 0, "", ""}));

TEST(OutcomeTable, SecondDrawsBelongToTheirRows) {
    for (int r = 0; r <= kOutcomeDraw; ++r) {
        SCOPED_TRACE(r);
        // The result n is the span of the second draw, whose k then runs from 1 to n + 1: two
        // values for r from 5 to 56, three from 57 to 75. Elsewhere it is 0 and k is given as 0.
        const int expected = r >= 57 && r <= 75 ? 2 : (r >= 5 && r <= 56 ? 1 : 0);
        EXPECT_EQ(second_draw_range(r), expected);
    }
}

// The exact chances: random_upto(n) gives 0 and n half the weight of the values between.
// Weights are kept as integers: r's weight doubled, k's probability times four.
TEST(OutcomeTable, ReturnsExactly528Over171) {
    std::int64_t numerator = 0; // of the return, over 2 * 4 * 171
    std::int64_t row_weights[6] = {};
    for (int r = 0; r <= kOutcomeDraw; ++r) {
        // The two ends weigh 1 and the 170 values between weigh 2, which makes 342, or 2 * 171.
        const int w_r = (r == 0 || r == kOutcomeDraw) ? 1 : 2;
        const int n = second_draw_range(r);
        // The weights of k add up to 4 in each case, so rows with and without a second draw can be
        // summed together. A span of 2 gives a quarter, a half and a quarter, because the ends
        // again have half the weight of the middle.
        std::vector<std::pair<int, int>> ks; // k, weight out of 4
        if (n == 0)
            ks = {{0, 4}};
        else if (n == 1)
            ks = {{1, 2}, {2, 2}};
        else
            ks = {{1, 1}, {2, 2}, {3, 1}};
        for (auto [k, w_k] : ks) {
            const Outcome o = draw_outcome(r, k);
            numerator += std::int64_t{w_r} * w_k * o.multiplier;
            // Each winning row has a multiplier of its own, so the multiplier is enough to tell
            // which row an outcome came from; losing ones give -1 and are not counted.
            const int row = o.multiplier == 20   ? 0
                            : o.multiplier == 16 ? 1
                            : o.multiplier == 12 ? 2
                            : o.multiplier == 8  ? 3
                            : o.multiplier == 4  ? 4
                            : o.multiplier == 2  ? 5
                                                 : -1;
            if (row >= 0)
                row_weights[row] += std::int64_t{w_r} * w_k;
        }
    }
    // The sum is over 2 * 4 * 171, so a return of 528/171 must give 528 * 8 = 4224. By rows: 36*20
    // + 48*16 + 72*12 + 96*8 + 200*4 + 152*2.
    EXPECT_EQ(numerator, 528 * 2 * 4);
    // 4.5, 6, 9, 12, 25 and 19 out of 171, in eighths.
    const std::int64_t expected_rows[6] = {36, 48, 72, 96, 200, 152};
    // Checking the rows as well catches two changes in the table that cancel each other out in the
    // total.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(row_weights[i], expected_rows[i]) << i;
}

TEST(OutcomeTable, TargetsAreSymbolCodesNeverTheCopies) {
    for (const OutcomeRow& row : outcome_table())
        for (int code : row.outcome.target) {
            EXPECT_TRUE(code == kLemon || code == kBell || code == kCherries || code == kOrange ||
                        code == kPlum || code == kBar);
            // An even code shows a whole symbol; an odd one would stop the reel between two.
            EXPECT_EQ(code % 2, 0);
        }
}

// Six symbols of two cells each fill cells 0 to 11, and cells 12 to 15 repeat Bar and Lemon. An
// even position shows one symbol, an odd one the halves of two neighbours, as 6 and 7 do below.
TEST(ReelStrip, CellsFollowTheStripOrder) {
    const char* expected[16] = {"Bar",      "Bar",      "Lemon",  "Lemon",  "Bell", "Bell",
                                "Cherries", "Cherries", "Orange", "Orange", "Plum", "Plum",
                                "Bar",      "Bar",      "Lemon",  "Lemon"};
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(cell_symbol(c), expected[c]) << c;
    EXPECT_EQ(reel_view(6), "Cherries");
    EXPECT_EQ(reel_view(7), "between Cherries and Orange");
}

// The three table rows that pay 2 differ in their third symbol but share one chart entry, with 0
// in the third place. The entries are compared in order, from the highest multiplier down.
TEST(PayoffChart, ListsTheWinningRowsWithTwoCherriesOnce) {
    const std::vector<ChartEntry> expected = {
        {{kBar, kBar, kBar}, 20},           {{kBell, kBell, kBell}, 16},
        {{kBell, kBell, kBar}, 16},         {{kPlum, kPlum, kPlum}, 12},
        {{kPlum, kPlum, kBar}, 12},         {{kOrange, kOrange, kOrange}, 8},
        {{kOrange, kOrange, kBar}, 8},      {{kCherries, kCherries, kLemon}, 4},
        {{kCherries, kCherries, kBell}, 4}, {{kCherries, kCherries, 0}, 2},
    };
    EXPECT_EQ(payoff_chart(), expected);
}

TEST(WinText, JoinsMessageAndAmount) {
    // The amount brings its own leading blank, so the join must not add another before it.
    EXPECT_EQ(win_text("Three Bars!", " 500"), "Three Bars! You Win 500 Dollars!");
}

TEST(StartPosition, ShowsWholeSymbols) {
    // Odd draws move up to the next even position: 5 gives 6 and 13 gives 14.
    for (int d = 0; d <= 13; ++d)
        EXPECT_EQ(start_position(d), d % 2 ? d + 1 : d);
}

TEST(SpinStep, RunUpLasts95TicksThenReelsStopOnTheirTargets) {
    SpinState s;
    s.pos = {4, 4, 4};
    s.target = {kBar, kCherries, kLemon};
    s.delay = {0, 3, 5};
    int ticks = 0;
    int run_up = 0;
    bool stopped = false;
    // The limit of 1000 makes a spin that never stops fail the checks below instead of hanging the
    // test.
    while (!stopped && ticks < 1000) {
        // Counted before the step, because spin_step changes the speed: a tick belongs to the
        // run-up if it begins below kRunUpEnd.
        run_up += s.spin_speed < kRunUpEnd;
        stopped = spin_step(s);
        ++ticks;
        for (int p : s.pos) {
            EXPECT_GE(p, 1);
            EXPECT_LE(p, 12);
        }
    }
    EXPECT_EQ(run_up, 95);
    // The speed grows by a factor of 1.05 a tick and then stays at about 103, though the reels
    // still need further ticks to reach their targets.
    EXPECT_NEAR(s.spin_speed, std::pow(1.05, 95), 1e-9);
    EXPECT_GT(s.spin_speed, 100);
    // Once the run-up is over, one turn of 12 positions is enough to bring a reel to its target.
    EXPECT_LE(ticks, 95 + 12);
    EXPECT_EQ(s.pos, s.target);
}

TEST(SpinStep, DelaysHoldReelsBackAndPositionsWrap) {
    SpinState s;
    s.pos = {12, 12, 12};
    // A reel moves when its delay is 0 or less at the start of a tick, and each delay drops by one
    // per tick, moving or not. With a delay of 2 the third reel first moves on the third tick, and
    // its delay ends at -1.
    s.delay = {0, 1, 2};
    spin_step(s);
    EXPECT_EQ(s.pos, (std::array<int, 3>{1, 12, 12})); // 13 wraps to 1
    spin_step(s);
    EXPECT_EQ(s.pos, (std::array<int, 3>{2, 1, 12}));
    spin_step(s);
    EXPECT_EQ(s.pos, (std::array<int, 3>{3, 2, 1}));
    EXPECT_EQ(s.delay, (std::array<int, 3>{-3, -2, -1}));
}

TEST(SpinStep, ReelOnItsTargetDoesNotMoveInTheStoppingPhase) {
    SpinState s;
    // Above the run-up's end, so these steps are in the stopping phase from the first one.
    s.spin_speed = 103;
    s.pos = {kBar, 3, 11};
    s.target = {kBar, kBell, kLemon};
    EXPECT_FALSE(spin_step(s));
    EXPECT_EQ(s.pos, (std::array<int, 3>{kBar, kBell, 12}));
    EXPECT_FALSE(spin_step(s));
    EXPECT_EQ(s.pos, (std::array<int, 3>{kBar, kBell, 1}));
    // True comes on the very tick that brings the last reel home: the third goes 11, 12, 1 and
    // then kLemon, while the other two stand still.
    EXPECT_TRUE(spin_step(s));
    EXPECT_EQ(s.pos, s.target);
}

TEST(SpinStep, TheRunUpEndsAtOnceWhenTheReelsAlreadyShowTheirTargets) {
    SpinState s;
    // About 98, so this one tick both ends the run-up and moves each reel one position, from 11, 3
    // and 1 onto the targets. The stop is checked after the move, within the same tick.
    s.spin_speed = std::pow(1.05, 94);
    s.pos = {11, 3, 1};
    s.target = {kBar, kBell, kLemon};
    // Far below zero, as late in a run-up, so no reel is held back.
    s.delay = {-90, -90, -90};
    EXPECT_TRUE(spin_step(s));
}

// Halves go to the even neighbour, so 1.5 and 2.5 both give 2.
TEST(TickInterval, IsTheSpeedInWholeMilliseconds) {
    EXPECT_EQ(tick_interval(1.05), 1);
    EXPECT_EQ(tick_interval(1.5), 2);
    EXPECT_EQ(tick_interval(2.5), 2);
    EXPECT_EQ(tick_interval(102.97), 103);
}

} // namespace
} // namespace jkv::slot_machine
