// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/settlement.h"

#include <gtest/gtest.h>

#include <functional>

namespace jkv::roulette {
namespace {

// Checks what a spin credits and which words and sounds go with it, without a window. Stakes are
// built directly, either by spot or in the per-number records, and passed to credit_spin for the
// amount and cheer word, or to settle_spin for the complete result with its message and cues. A
// winning code of 1 to 36 is the number itself, while 37 stands for 0 and 38 for 00. Credits
// include the returned stake.
const Money kTen = Money::dollars(10);
const Money kBankroll = Money::dollars(9990);

// Adds instead of assigning, so naming a spot twice doubles its stake.
Stakes on_spots(std::initializer_list<int> spots, Money each = kTen) {
    Stakes s;
    for (int spot : spots)
        s.spot[spot] += each;
    return s;
}

// Passes the bankroll and its own whole-dollar figure, so the two agree and a win can come just
// from the stakes.
SpinSettlement settle(int code, const Stakes& stakes) {
    return settle_spin(code, stakes, kBankroll, kBankroll.floor_dollars());
}

// Messages and number cues carry a leading space for 1 to 36 but not for the zeros, whose cue uses
// the code: 0 gives "37roul". On 00 the straight bet gives 10 * 36 = 360 and the five-number bet
// 10 * 7 = 70, making 430. The last row stakes 40 and gets 20 back, still a win, because the
// credit counts and not the net result.
TEST(RouletteSettlement, AnnouncedCases) {
    Stakes split;
    split.split_stake.on(8) = kTen;
    split.split_stake.on(11) = kTen;
    struct Row {
        const char* what;
        int code;
        Stakes stakes;
        int credit;
        const char* message;
        const char* pending;
        const char* after;
    };
    const Row rows[] = {
        {"straight 17 on 17", 17, on_spots({17}), 360, " 17, a Winner! You Win 360 Dollars!",
         " 17roul", "bigcheer"},
        {"black on 0", 37, on_spots({kBlackSpot}), 0, "0, not a Winner.", "", "ahh"},
        {"black on 00", 38, on_spots({kBlackSpot}), 0, "00, not a Winner.", "", "ahh"},
        {"black on 1 loses", 1, on_spots({kBlackSpot}), 0, " 1, not a Winner.", "", "ahh"},
        {"00 pays its straight and the five-number bet only", 38,
         on_spots({100, 52, 0, 37, 38, 39, 101, 102, 103, 104, 105, 106, 107, 108, 109, 40}), 430,
         "00, a Winner! You Win 430 Dollars!", "38roul", "bigcheer"},
        {"0 pays its straight", 37, on_spots({0}), 360, "0, a Winner! You Win 360 Dollars!",
         "37roul", "bigcheer"},
        {"straight and red on 1 leave no cheer", 1, on_spots({1, kRedSpot}), 380,
         " 1, a Winner! You Win 380 Dollars!", " 1roul", ""},
        {"split 8-11 on 11", 11, split, 180, " 11, a Winner! You Win 180 Dollars!", " 11roul",
         "bigcheer"},
        {"a win smaller than the stakes is still a win", 17, on_spots({kBlackSpot, 1, 2, 3}), 20,
         " 17, a Winner! You Win 20 Dollars!", " 17roul", ""},
    };
    for (const Row& r : rows) {
        const SpinSettlement s = settle(r.code, r.stakes);
        EXPECT_EQ(s.credit, Money::dollars(r.credit)) << r.what;
        EXPECT_EQ(s.won, r.credit > 0) << r.what;
        EXPECT_EQ(s.message, r.message) << r.what;
        EXPECT_EQ(s.pending_cue, r.pending) << r.what;
        EXPECT_EQ(s.after_cue, r.after) << r.what;
    }
}

// Winning bets are counted in a fixed order, and each can replace the cheer word, empty it or
// leave it alone. On 20, high empties the straight bet's word, but a split counted after high sets
// it again. Reordering the bets would change the sound without changing the amount.
TEST(RouletteSettlement, CheerWordOfTheLastWinningBetInOrder) {
    struct Row {
        const char* what;
        int code;
        // A function instead of a spot list, because splits, corners and six-lines live in
        // per-number records.
        std::function<void(Stakes&)> bet;
        const char* cheer;
    };
    const Row rows[] = {
        {"straight", 2, [](Stakes& s) { s.spot[2] = kTen; }, "bigcheer"},
        {"column after straight", 2, [](Stakes& s) { s.spot[2] = s.spot[38] = kTen; }, "ooh"},
        {"street after column", 2, [](Stakes& s) { s.spot[38] = s.spot[40] = kTen; }, "bigcheer"},
        {"even keeps the straight's", 2, [](Stakes& s) { s.spot[2] = s.spot[105] = kTen; },
         "bigcheer"},
        {"odd keeps the dozen's", 3, [](Stakes& s) { s.spot[101] = s.spot[108] = kTen; }, "ooh"},
        {"low empties", 2, [](Stakes& s) { s.spot[2] = s.spot[104] = kTen; }, ""},
        {"black empties", 2, [](Stakes& s) { s.spot[2] = s.spot[107] = kTen; }, ""},
        {"high empties", 20, [](Stakes& s) { s.spot[20] = s.spot[109] = kTen; }, ""},
        {"split after high", 20,
         [](Stakes& s) { s.spot[109] = s.split_stake.on(20) = s.split_stake.on(21) = kTen; },
         "bigcheer"},
        {"corner", 20, [](Stakes& s) { s.spot[109] = s.corner_stake.on(20) = kTen; }, "bigcheer"},
        {"six-line after corner", 20,
         [](Stakes& s) { s.corner_stake.on(20) = s.six_line_stake.on(20) = kTen; }, "ooh"},
        {"losing bets leave it", 20, [](Stakes& s) { s.spot[20] = s.spot[104] = kTen; },
         "bigcheer"},
    };
    for (const Row& r : rows) {
        Stakes s;
        r.bet(s);
        EXPECT_EQ(credit_spin(r.code, s).cheer, r.cheer) << r.what;
    }
}

TEST(RouletteSettlement, WhatEachSpotReturnsOnEveryCode) {
    const Layout layout = build_layout();
    for (const Spot& spot : layout.spots()) {
        const Stakes stakes = on_spots({spot.index});
        for (int code : winning_codes()) {
            // Takes the expected result from the layout's own list of covered codes, so the
            // payment rules and the layout have to agree for each spot on each code.
            const bool covered =
                std::find(spot.covers.begin(), spot.covers.end(), code) != spot.covers.end();
            EXPECT_EQ(credit_spin(code, stakes).amount,
                      covered ? kTen * spot.credit_factor : Money())
                << spot.name << " on " << code_text(code);
        }
    }
}

// Even and odd both lose on the zeros, although 38 is an even code. The five-number bet is
// credited 10 * 7 = 70 on 0, 00, 1, 2 and 3, and 4 is the first number outside it.
TEST(RouletteSettlement, EvenMoneyAndFiveNumberOnTheZeros) {
    for (int code : {kZeroCode, kDoubleZeroCode}) {
        EXPECT_EQ(credit_spin(code, on_spots({kEvenSpot, kOddSpot})).amount, Money());
        EXPECT_EQ(credit_spin(code, on_spots({52})).amount, Money::dollars(70));
    }
    for (int code : {1, 2, 3})
        EXPECT_EQ(credit_spin(code, on_spots({52})).amount, Money::dollars(70));
    EXPECT_EQ(credit_spin(4, on_spots({52})).amount, Money());
}

TEST(RouletteSettlement, StakesAddUp) {
    Stakes s = on_spots({kRedSpot}, Money::dollars(35));
    s.six_line_stake.on(19) = Money::dollars(50);
    EXPECT_EQ(credit_spin(19, s).amount, Money::dollars(70 + 300));
}

TEST(RouletteSettlement, ComparesTheShownFigureWithTheNewBankroll) {
    // A figure shown before the bankroll moved by a fraction still counts the spin as no win.
    const Stakes none;
    // The bankroll is 9990.50 dollars and the shown figure 9990, so the half dollar must not pass
    // for a win.
    const SpinSettlement s = settle_spin(17, none, Money::cents(999050), 9990);
    EXPECT_FALSE(s.won);
    // Here the shown figure is a whole dollar behind, which counts as a win although nothing was
    // staked: the comparison decides, and the message reports the credit of 0.
    const SpinSettlement t = settle_spin(17, none, Money::dollars(9990), 9989);
    EXPECT_TRUE(t.won);
    EXPECT_EQ(t.message, " 17, a Winner! You Win 0 Dollars!");
}

} // namespace
} // namespace jkv::roulette
