// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/hold_advice.h"
#include "support/cards.h"

#include "poker/hand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jkv::poker::Hand;
using jkv::poker::HandCounts;
using jkv::poker::kHandKinds;

// Cards as in a hand history ("Ah Tc"), from the test support.
using jkv::testing::cards;

std::array<int, 5> five(const std::string& text) {
    const auto v = cards(text);
    return {v[0], v[1], v[2], v[3], v[4]};
}

std::size_t at(Hand h) {
    return static_cast<std::size_t>(h);
}

// Every five-card hand of the deck, ranked by the machine's own rule: each verdict of the fast
// count agrees with it, and so does the count of the whole deck.
TEST(PokerHoldAdvice, FastVerdictMatchesTheMachineOnEveryHand) {
    HandCounts by_machine{};
    int mismatches = 0;
    std::array<int, 5> h{};
    for (h[0] = 0; h[0] < 52; ++h[0])
        for (h[1] = h[0] + 1; h[1] < 52; ++h[1])
            for (h[2] = h[1] + 1; h[2] < 52; ++h[2])
                for (h[3] = h[2] + 1; h[3] < 52; ++h[3])
                    for (h[4] = h[3] + 1; h[4] < 52; ++h[4]) {
                        const Hand machine = jkv::poker::rank_hand(h).hand;
                        ++by_machine[at(machine)];
                        if (jkv::poker::hand_of(h) != machine && ++mismatches < 5)
                            ADD_FAILURE()
                                << h[0] << ' ' << h[1] << ' ' << h[2] << ' ' << h[3] << ' ' << h[4];
                    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(jkv::poker::count_hands_containing({}), by_machine);
}

// The hands containing a few fixed cards, counted one by one with the machine's rule.
TEST(PokerHoldAdvice, CountsHandsContainingFixedCards) {
    for (const char* fixed : {"Ah", "Tc Jc", "5d 5s", "2c 7h", "Qs Ks As", "9d 9h 9s",
                              "3c 4c 5c 6c", "Kc Kd Ks Kh", "2c 2d 7h 7s Jc"}) {
        const auto t = cards(fixed);
        HandCounts expected{};
        std::vector<int> rest;
        for (int c = 0; c < 52; ++c)
            if (std::find(t.begin(), t.end(), c) == t.end())
                rest.push_back(c);
        const int need = 5 - static_cast<int>(t.size());
        std::vector<int> pick(static_cast<std::size_t>(need));
        auto walk = [&](auto& self, int from, int depth) -> void {
            if (depth == need) {
                std::array<int, 5> h{};
                std::copy(t.begin(), t.end(), h.begin());
                std::copy(pick.begin(), pick.end(), h.begin() + static_cast<long>(t.size()));
                ++expected[at(jkv::poker::rank_hand(h).hand)];
                return;
            }
            for (int i = from; i < static_cast<int>(rest.size()); ++i) {
                pick[static_cast<std::size_t>(depth)] = rest[static_cast<std::size_t>(i)];
                self(self, i + 1, depth + 1);
            }
        };
        walk(walk, 0, 0);
        EXPECT_EQ(jkv::poker::count_hands_containing(t), expected) << fixed;
    }
}

// Brute force: every draw for every hold, ranked by the machine's own rule and paid by its
// own payoff table.
struct Brute {
    std::array<HandCounts, 32> counts{};
    std::array<std::int64_t, 32> totals{};
};

Brute brute_force(const std::array<int, 5>& dealt) {
    Brute b;
    std::vector<int> deck;
    for (int c = 0; c < 52; ++c)
        if (std::find(dealt.begin(), dealt.end(), c) == dealt.end())
            deck.push_back(c);
    for (unsigned mask = 0; mask < 32; ++mask) {
        std::array<int, 5> h{};
        std::vector<int> slots;
        for (int i = 0; i < 5; ++i) {
            if (mask & (1u << i))
                h[static_cast<std::size_t>(i)] = dealt[static_cast<std::size_t>(i)];
            else
                slots.push_back(i);
        }
        auto walk = [&](auto& self, std::size_t from, std::size_t depth) -> void {
            if (depth == slots.size()) {
                const Hand hand = jkv::poker::rank_hand(h).hand;
                ++b.counts[mask][at(hand)];
                b.totals[mask] += jkv::poker::return_per_dollar(hand);
                return;
            }
            for (std::size_t i = from; i < deck.size(); ++i) {
                h[static_cast<std::size_t>(slots[depth])] = deck[i];
                self(self, i + 1, depth + 1);
            }
        };
        walk(walk, 0, 0);
    }
    return b;
}

struct DealtCase {
    const char* name;
    const char* cards;
    unsigned best_mask; // as brute force finds it, checked below
};

class PokerHoldAgainstBruteForce : public testing::TestWithParam<DealtCase> {};

TEST_P(PokerHoldAgainstBruteForce, EveryHoldCountsEveryDraw) {
    const auto dealt = five(GetParam().cards);
    const Brute brute = brute_force(dealt);
    const auto advice = jkv::poker::advise_hold(dealt);

    std::array<std::int64_t, 32> draws{};
    unsigned brute_best = 0;
    for (unsigned m = 0; m < 32; ++m) {
        for (auto n : brute.counts[m])
            draws[m] += n;
        // Exactly: totals[m] / draws[m] against the best so far.
        if (brute.totals[m] * draws[brute_best] > brute.totals[brute_best] * draws[m])
            brute_best = m;
        const auto& f = advice.of(m);
        EXPECT_EQ(f.mask, m);
        EXPECT_EQ(f.counts, brute.counts[m]) << "mask " << m;
        EXPECT_EQ(f.total, brute.totals[m]) << "mask " << m;
        EXPECT_EQ(f.draws, draws[m]);
    }
    EXPECT_EQ(advice.best_mask, brute_best);
    EXPECT_EQ(advice.best_mask, GetParam().best_mask);
    EXPECT_EQ(advice.shortfall(advice.best_mask), 0);
    for (unsigned m = 0; m < 32; ++m)
        EXPECT_GE(advice.shortfall(m), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Dealt, PokerHoldAgainstBruteForce,
    testing::Values(DealtCase{"DealtRoyal", "Th Jh Qh Kh Ah", 31},
                    // Keep the four to the royal (positions 1, 2, 4, 5), throw the nine.
                    DealtCase{"FourToARoyal", "Ks Qs 9d Js Ts", 0b11011},
                    // Keep the low pair of fours, positions 2 and 4.
                    DealtCase{"LowPair", "Kc 4d 9s 4h 2c", 0b01010},
                    // Nothing to keep: draw five.
                    DealtCase{"Nothing", "2c 7d 9h 4s 8c", 0},
                    // Three to a straight flush of another suit against two high cards.
                    DealtCase{"SuitedConnectors", "5d 6d 7d Kc Qs", 0b00111}),
    [](const testing::TestParamInfo<DealtCase>& info) { return std::string(info.param.name); });

TEST(PokerHoldAdvice, PaysTheTableGiven) {
    // Under a table that pays only royal flushes the dealt royal is kept; any other hold of a
    // heart has thrown a card of it away, and a discard never comes back. Drawing five can
    // still make the royal of each other suit.
    jkv::poker::PayTable royal_only{};
    royal_only.pays[at(Hand::royal_flush)] = 1000;
    const auto royal = jkv::poker::advise_hold(five("Th Jh Qh Kh Ah"), royal_only);
    EXPECT_EQ(royal.best_mask, 31u);
    EXPECT_EQ(royal.best().expected_return(), 1000);
    for (unsigned m = 1; m < 31; ++m)
        EXPECT_EQ(royal.of(m).total, 0) << m;
    EXPECT_EQ(royal.of(0).total, 3 * 1000);

    const auto machine = jkv::poker::advise_hold(five("Th Jh Qh Kh Ah"));
    EXPECT_EQ(machine.best().expected_return(), 4000);
    EXPECT_EQ(jkv::poker::machine_pays().pays,
              (std::array<std::int64_t, 9>{4000, 250, 125, 40, 25, 20, 15, 10, 5}));
}

} // namespace
