// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/true_return.h"

#include "shell/random_source.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using jkv::roulette::BetKind;

// The weights of random_upto against the draw itself, over a grid of r fine enough that every
// value's share is counted exactly.
TEST(TrueReturn, UptoWeightsAreTheDrawsOwnShares) {
    for (int n : {1, 2, 5, 171}) {
        // Each draw takes the midpoint (i + 0.5) / points, so r is never 0 or 1 and never a
        // multiple of 1/(2n), where rounding could go either way.
        const int points = 2 * n * 50;
        std::map<int, int> hits;
        for (int i = 0; i < points; ++i)
            ++hits[jkv::round_upto(n, (i + 0.5) / points)];
        // A weight is a share out of 2n, and the grid holds 50 points for each unit of it. For n =
        // 2 there are 200 points, so a weight of 2 must collect 100 hits and a weight of 1 must
        // collect 50.
        for (int v = 0; v <= n; ++v)
            EXPECT_EQ(hits[v], jkv::odds::upto_weight(n, v) * points / (2 * n)) << n << ", " << v;
        EXPECT_EQ(jkv::odds::upto_weight(n, n + 1), 0);
    }
}

TEST(TrueReturn, SlotMachineReturns528Over171) {
    const auto s = jkv::odds::slot_odds();
    // Both ratios are cross-multiplied so the check stays exact in integers; the second is
    // doubled, 75.5 / 171 = 151 / 342, to clear the half.
    EXPECT_EQ(s.total * 171, 528 * s.draws);
    // The winning rows r = 0..75, r = 0 at half weight: 75.5 of 171.
    EXPECT_EQ(s.winning * 342, 151 * s.draws);
}

TEST(TrueReturn, EveryRouletteBetOfAKindReturnsTheSame) {
    // The rows are matched to the result by position, so they must stand in the order in which
    // roulette_odds returns the kinds.
    struct Expected {
        BetKind kind;
        int bets;
        int covered;
    } expected[] = {
        {BetKind::Straight, 38, 1}, {BetKind::Split, 57, 2},     {BetKind::Street, 12, 3},
        {BetKind::Corner, 22, 4},   {BetKind::FiveNumber, 1, 5}, {BetKind::SixLine, 11, 6},
        {BetKind::Column, 3, 12},   {BetKind::Dozen, 3, 12},     {BetKind::Low, 1, 18},
        {BetKind::High, 1, 18},     {BetKind::Even, 1, 18},      {BetKind::Odd, 1, 18},
        {BetKind::Red, 1, 18},      {BetKind::Black, 1, 18},
    };
    const auto odds = jkv::odds::roulette_odds();
    // A fatal check, because the loop below indexes expected with positions taken from odds.
    ASSERT_EQ(odds.size(), std::size(expected));
    for (std::size_t i = 0; i < odds.size(); ++i) {
        const auto& o = odds[i];
        EXPECT_EQ(o.kind, expected[i].kind);
        EXPECT_EQ(o.bets, expected[i].bets) << o.name;
        EXPECT_EQ(o.covered, expected[i].covered) << o.name;
        // Equal extremes mean that no single bet of the kind returns more or less than another.
        EXPECT_EQ(o.lowest, o.highest) << o.name;
        // Covered numbers times the credit factor, over 38 pockets.
        EXPECT_DOUBLE_EQ(o.lowest, o.covered * jkv::roulette::credit_factor(o.kind) / 38.0)
            << o.name;
    }
    // The loop reads the factor from credit_factor, so these two literals pin the result without
    // it: 36 for a single number, and 5 * 7 = 35 for the five-number bet at index 4.
    EXPECT_DOUBLE_EQ(odds[0].lowest, 36.0 / 38);
    EXPECT_DOUBLE_EQ(odds[4].lowest, 35.0 / 38);
}

// An independent count of every coup: the third-card rules as the table's chart prints them.
TEST(TrueReturn, BaccaratCountsEveryCoupOfAFullDeck) {
    // Cards left by baccarat value: the 16 tens and face cards count 0, and each other value has
    // four cards, 52 in all.
    std::array<int, 10> left{16, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    std::int64_t banker = 0, player = 0, tie = 0;
    // Here third is the player's third card as 1 to 10, with a zero-valued card passed as 10. That
    // keeps it out of the ranges below, while a banker on 3 still draws against it.
    auto banker_draws = [](int b, int third) {
        switch (b) {
        case 0:
        case 1:
        case 2:
            return true;
        case 3:
            return third != 8;
        case 4:
            return third >= 2 && third <= 7;
        case 5:
            return third >= 4 && third <= 7;
        case 6:
            return third == 6 || third == 7;
        default:
            return false;
        }
    };
    // Coups end after four, five or six cards, so each is scaled to ordered six-card deals to make
    // the counts comparable. A four-card coup is multiplied by 48 * 47, a five-card coup by 47 and
    // a six-card coup by nothing.
    auto count = [&](int p, int b, std::int64_t ways, int cards) {
        for (int k = cards; k < 6; ++k)
            ways *= 52 - k;
        (b > p ? banker : b == p ? tie : player) += ways;
    };
    // Returns the number of cards available before removing one. An exhausted value gives 0 and
    // leaves its count at -1, so the matching put must run even when the branch is skipped.
    auto take = [&](int v) {
        return static_cast<std::int64_t>(left[static_cast<std::size_t>(v)]--);
    };
    auto put = [&](int v) { ++left[static_cast<std::size_t>(v)]; };
    for (int p1 = 0; p1 < 10; ++p1) {
        const auto w1 = take(p1);
        for (int b1 = 0; b1 < 10; ++b1) {
            const auto w2 = take(b1);
            for (int p2 = 0; p2 < 10; ++p2) {
                const auto w3 = take(p2);
                for (int b2 = 0; b2 < 10; ++b2) {
                    const auto w4 = take(b2);
                    const std::int64_t w = w1 * w2 * w3 * w4;
                    const int p = (p1 + p2) % 10;
                    const int b = (b1 + b2) % 10;
                    // The order of the tests matters: a natural 8 or 9 on either side ends the
                    // coup before any drawing rule is looked at.
                    if (w == 0) {
                    } else if (p >= 8 || b >= 8) {
                        count(p, b, w, 4);
                    } else if (p <= 5) {
                        for (int p3 = 0; p3 < 10; ++p3) {
                            const auto w5 = take(p3);
                            const int third = p3 == 0 ? 10 : p3;
                            if (w5 > 0 && banker_draws(b, third)) {
                                for (int b3 = 0; b3 < 10; ++b3) {
                                    const auto w6 = take(b3);
                                    if (w6 > 0)
                                        count((p + p3) % 10, (b + b3) % 10, w * w5 * w6, 6);
                                    put(b3);
                                }
                            } else if (w5 > 0) {
                                count((p + p3) % 10, b, w * w5, 5);
                            }
                            put(p3);
                        }
                    } else if (b <= 5) {
                        // The player stands on 6 or 7, so the banker draws on 5 or less without
                        // consulting the chart.
                        for (int b3 = 0; b3 < 10; ++b3) {
                            const auto w5 = take(b3);
                            if (w5 > 0)
                                count(p, (b + b3) % 10, w * w5, 5);
                            put(b3);
                        }
                    } else {
                        count(p, b, w, 4);
                    }
                    // Cards go back in the reverse order of taking, so each loop level starts its
                    // next value with the counts it found.
                    put(b2);
                }
                put(p2);
            }
            put(b1);
        }
        put(p1);
    }
    const auto o = jkv::odds::baccarat_odds();
    EXPECT_EQ(o.banker, banker);
    EXPECT_EQ(o.player, player);
    EXPECT_EQ(o.tie, tie);
    EXPECT_EQ(o.deals, 52LL * 51 * 50 * 49 * 48 * 47);
    // Each return is a factor times the chance of that one outcome, so a tie adds nothing to the
    // banker or player return.
    EXPECT_DOUBLE_EQ(o.banker_return, 1.95 * o.chance(banker));
    EXPECT_DOUBLE_EQ(o.player_return, 2 * o.chance(player));
    EXPECT_DOUBLE_EQ(o.tie_return, 10 * o.chance(tie));
}

} // namespace
