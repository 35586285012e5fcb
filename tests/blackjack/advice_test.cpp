// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/advice.h"
#include "support/cards.h"

#include "blackjack/rules.h"
#include "cards/card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <stop_token>
#include <string>

namespace {

using jkv::blackjack::Action;
using jkv::blackjack::Advice;
using jkv::blackjack::Situation;

// Cards as in a hand history ("Ah Tc"), from the test support.
using jkv::testing::cards;
// Checks the blackjack advice against two other calculations: a slow recursion over small decks
// (Brute) and a seeded simulation of whole deals (Simulator). Both use the same rules functions
// for totals, dealer steps and comparisons, so they test the odds and the choice of play, not
// those rules. Situations are built from card names, and their dead cards shrink the deck until
// the recursion stays affordable. Brute works on point values, Simulator on card codes. Further
// tests cover when advice is given, which actions it allows, stopping and insurance. Gains are
// counted in units of the first wager.
int code(const std::string& name) {
    return jkv::testing::card(name);
}

// Every card except those named and those of the situation: the dead cards that leave a small
// deck of exactly `left`.
std::vector<int> all_but(const std::string& left, const Situation& s) {
    // The up card and both hands of s must be set before the call, since they are kept out of the
    // result. With an up card, two hand cards and ten names in left, 39 of the 52 codes come back
    // as dead.
    const auto keep = cards(left);
    std::vector<int> dead;
    for (int c = 0; c < 52; ++c) {
        const bool seen =
            c == s.up_card || std::find(s.hand.begin(), s.hand.end(), c) != s.hand.end() ||
            std::find(s.other_hand.begin(), s.other_hand.end(), c) != s.other_hand.end();
        if (!seen && std::find(keep.begin(), keep.end(), c) == keep.end())
            dead.push_back(c);
    }
    return dead;
}

// The other fields keep their defaults, which describe a hand that was not split and has no dead
// cards. With two cards in hand, 49 are then unseen.
Situation at(const char* up, const char* hand) {
    Situation s;
    s.up_card = code(up);
    s.hand = cards(hand);
    return s;
}

// The number tells which hand is being played, 1 or 2, and other holds the cards of the hand
// beside it. Whether that hand was doubled stays at its default.
Situation split_hand(const char* up, const char* hand, int number, const char* other) {
    Situation s = at(up, hand);
    s.split = true;
    s.hand_number = number;
    s.other_hand = cards(other);
    return s;
}

// ---- The slow exhaustive recursion: the table's steps as written, with the hole card an
// explicit unknown. The player knows the cards seen; the hole card is any unseen card that
// does not give the dealer 21, each equally likely; every card drawn comes from the others.

namespace bj = jkv::blackjack;

// The members hold the starting point and do not change during the recursion. The methods hand on
// shrinking copies of the unseen cards as u, and the hole card stays in u until dealer_turn picks
// it, so the player's choices cannot depend on it.
struct Brute {
    int up;                  // point value
    std::vector<int> unseen; // point values, hole card included

    bool gives_21(int hole) const {
        return bj::is_dealer_blackjack(bj::dealer_starting_total(hole, up));
    }

    // Chance of each hole card value among the unseen ones.
    std::map<int, double> hole_odds(const std::vector<int>& u) const {
        // Counts cards, not values, so equal values add up. With an ace up and ten unseen cards,
        // three of them ten-valued, the tens are ruled out and the other seven cards get 1/7 each.
        // If no card qualifies the map stays empty and nothing is divided by zero.
        std::map<int, double> odds;
        int n = 0;
        for (int v : u)
            if (!gives_21(v))
                ++n;
        for (int v : u)
            if (!gives_21(v))
                odds[v] += 1.0 / n;
        return odds;
    }

    // Chance that the next card drawn is each value, the hole card unknown.
    std::map<int, double> next_card_odds(const std::vector<int>& u) const {
        // A plain 1 in n would be wrong, because cards that cannot be the hole card are more
        // likely to be drawn. With ten unseen cards, three of them tens ruled out under an ace, a
        // ten comes with 3/9, while one of the other seven cards comes with 6/7 * 1/9 = 2/21.
        std::map<int, double> odds;
        for (auto [hole, p] : hole_odds(u)) {
            std::vector<int> rest = u;
            // Removes one card of this value, not all of them. The value came from u, so the
            // search finds it.
            rest.erase(std::find(rest.begin(), rest.end(), hole));
            if (rest.empty())
                ADD_FAILURE() << "the small deck ran out";
            for (int v : rest)
                odds[v] += p / static_cast<double>(rest.size());
        }
        return odds;
    }

    // The stake is 1, or 2 after doubling. A busted hand stays in the list so that its stake is
    // still subtracted at the settlement.
    struct PlayerHand {
        std::vector<int> values;
        int stake = 1;
        bool in_play = true; // false once busted
    };

    // The dealer plays his hand from deck d (ordered draws, no shortcuts) and the hands are
    // settled: the total gain of the hands.
    double dealer_and_settle(std::vector<int> dealer, const std::vector<int>& d,
                             const std::vector<PlayerHand>& hands) const {
        const bj::Totals t = bj::hand_totals(dealer);
        // The dealer's first decision on two cards has its own rule, separate from the one used
        // after a draw.
        const bj::DealerStep step =
            dealer.size() == 2 ? bj::dealer_first_step(t) : bj::dealer_step_after_draw(t);
        // When the dealer busts, hands still in play win whatever their total, and hands that
        // busted earlier have lost already.
        if (step == bj::DealerStep::Bust) {
            double sum = 0;
            for (const auto& h : hands)
                sum += h.in_play ? win(h) : -h.stake;
            return sum;
        }
        if (step != bj::DealerStep::Draw)
            return settle(bj::final_total(t), hands);
        if (d.empty())
            ADD_FAILURE() << "the small deck ran out for the dealer";
        double sum = 0;
        // Goes by position, so two cards of equal value count as two draws with the same weight,
        // and the plain average at the end is right. An empty deck skips the loop, and the return
        // below then avoids dividing by zero.
        for (std::size_t i = 0; i < d.size(); ++i) {
            std::vector<int> rest = d;
            rest.erase(rest.begin() + static_cast<long>(i));
            std::vector<int> next = dealer;
            next.push_back(d[i]);
            sum += dealer_and_settle(next, rest, hands);
        }
        return d.empty() ? 0 : sum / static_cast<double>(d.size());
    }

    // A total of 21 wins one and a half times the stake with any number of cards, so a doubled
    // hand that reaches 21 wins 3.
    static double win(const PlayerHand& h) {
        return h.stake * (bj::hand_totals(h.values).has_21() ? 1.5 : 1.0);
    }

    static double settle(int dealer_final, const std::vector<PlayerHand>& hands) {
        double sum = 0;
        for (const auto& h : hands) {
            // A busted hand loses even if the dealer's total is worse, so it must be taken out
            // before the comparison.
            if (!h.in_play) {
                sum -= h.stake;
                continue;
            }
            // The outcome is the player's: Lose costs the stake, and Push leaves the sum as it is.
            switch (bj::compare_hands(dealer_final, bj::final_total(bj::hand_totals(h.values)))) {
            case bj::Outcome::Lose:
                sum -= h.stake;
                break;
            case bj::Outcome::Push:
                break;
            case bj::Outcome::Win:
                sum += win(h);
                break;
            }
        }
        return sum;
    }

    // The dealer's turn with hands finished: over every hole card.
    double dealer_turn(const std::vector<int>& u, const std::vector<PlayerHand>& hands,
                       bool hand_one_counts) const {
        bool any = false;
        for (const auto& h : hands)
            any = any || h.in_play;
        // With no hand left in play the dealer's total does not matter: settle subtracts the
        // stakes without comparing, so 0 can stand in for it.
        if (!any)
            return settle(0, hands);
        // Hand one on two cards with high 21: the dealer draws nothing.
        const auto& one = hands[0];
        // The flag guards hands[0], which is hand two when a busted hand one was left out of the
        // list. An ace and a king there must not stop the dealer from drawing.
        const bool no_draw = hand_one_counts && one.in_play && one.values.size() == 2 &&
                             bj::hand_totals(one.values).high == 21;
        double sum = 0;
        for (auto [hole, p] : hole_odds(u)) {
            std::vector<int> rest = u;
            rest.erase(std::find(rest.begin(), rest.end(), hole));
            const std::vector<int> dealer{hole, up};
            // Even when the dealer draws nothing, the sum runs over the hole cards, because his
            // two-card total still decides the hands.
            sum += p * (no_draw ? settle(bj::final_total(bj::hand_totals(dealer)), hands)
                                : dealer_and_settle(dealer, rest, hands));
        }
        return sum;
    }

    // Hand `current` of `hands` to play (the next ones after it), best play.
    double play(const std::vector<int>& u, std::vector<PlayerHand> hands, std::size_t current,
                bool hand_one_counts) const {
        // The recursion ends because each step either moves on to the next hand or takes a card
        // out of u. After the last hand the dealer plays.
        if (current == hands.size())
            return dealer_turn(u, hands, hand_one_counts);
        // Takes the largest gain of the actions open to the hand. Doubling needs two cards, and
        // splitting is not tried here, so a split hand is not split again.
        double best = act(u, hands, current, Action::Stand, hand_one_counts);
        best = std::max(best, act(u, hands, current, Action::Hit, hand_one_counts));
        if (hands[current].values.size() == 2)
            best = std::max(best, act(u, hands, current, Action::Double, hand_one_counts));
        return best;
    }

    // Forces one action and then continues with the best play, which is how brute_gains gets a
    // figure for each action. The hands are passed by value, so a doubled stake or a new card does
    // not leak into the other branches.
    double act(const std::vector<int>& u, std::vector<PlayerHand> hands, std::size_t current,
               Action a, bool hand_one_counts) const {
        if (a == Action::Stand)
            return play(u, hands, current + 1, hand_one_counts);
        // The stake doubles before the card is drawn, so a hand that then busts loses 2.
        if (a == Action::Double)
            hands[current].stake *= 2;
        double sum = 0;
        for (auto [v, p] : next_card_odds(u)) {
            // Only the drawn card leaves u. The odds of the hole card are worked out again from
            // what remains, so they take account of the cards the player has drawn.
            std::vector<int> rest = u;
            rest.erase(std::find(rest.begin(), rest.end(), v));
            auto next = hands;
            next[current].values.push_back(v);
            const bj::Totals t = bj::hand_totals(next[current].values);
            double value;
            // Play stays with the same hand only after a hit that leaves it below 21. A bust, a 21
            // or a doubling passes to the next hand.
            if (t.busted()) {
                next[current].in_play = false;
                value = play(rest, next, current + 1, hand_one_counts);
            } else if (t.has_21() || a == Action::Double) {
                value = play(rest, next, current + 1, hand_one_counts);
            } else {
                value = play(rest, next, current, hand_one_counts);
            }
            sum += p * value;
        }
        return sum;
    }

    // Split a pair: each hand gets a new second card, hand one first.
    double split(const std::vector<int>& u, int card) const {
        // Both new cards are dealt before hand one is played, so its play can use the knowledge of
        // hand two's cards. The second card's odds come from u1, where the first is already gone.
        double sum = 0;
        for (auto [x1, p1] : next_card_odds(u)) {
            std::vector<int> u1 = u;
            u1.erase(std::find(u1.begin(), u1.end(), x1));
            for (auto [x2, p2] : next_card_odds(u1)) {
                std::vector<int> u2 = u1;
                u2.erase(std::find(u2.begin(), u2.end(), x2));
                sum += p1 * p2 * play(u2, {{{card, x1}, 1, true}, {{card, x2}, 1, true}}, 0, true);
            }
        }
        return sum;
    }
};

// Point values merge ten-valued cards of different rank, so pairs must be recognised from the
// codes, not from this result.
std::vector<int> values(const std::vector<int>& codes) {
    std::vector<int> v;
    for (int c : codes)
        v.push_back(jkv::card_value(c));
    return v;
}

Brute brute_for(const Situation& s) {
    Brute b{jkv::card_value(s.up_card), {}};
    for (int c = 0; c < 52; ++c) {
        auto seen = [&](const std::vector<int>& v) {
            return std::find(v.begin(), v.end(), c) != v.end();
        };
        // What remains is the draw pile together with the hole card. A busted hand one is not in
        // other_hand, so its cards must be among the dead ones to be left out here.
        if (c != s.up_card && !seen(s.hand) && !seen(s.other_hand) && !seen(s.dead))
            b.unseen.push_back(jkv::card_value(c));
    }
    return b;
}

// The brute force's figure for each action of the situation.
std::array<std::optional<double>, 4> brute_gains(const Situation& s) {
    const Brute b = brute_for(s);
    std::vector<Brute::PlayerHand> hands;
    std::size_t current = 0;
    bool hand_one_counts = true;
    // The order of the hands matters: hand one must come first, because dealer_turn looks at
    // hands[0] for a two-card 21. current then points at the hand to be played.
    if (!s.split) {
        hands = {{values(s.hand), 1, true}};
    } else if (s.hand_number == 1) {
        hands = {{values(s.hand), 1, true}, {values(s.other_hand), 1, true}};
    } else {
        // Hand one finished: stood (it settles with the rest) or busted (its wager is gone and
        // no longer counted).
        if (s.other_hand.empty()) {
            hands = {{values(s.hand), 1, true}};
            hand_one_counts = false;
        } else {
            // Hand one has finished, but its stake still depends on the dealer, so it is settled
            // together with hand two. A doubled one counts 2.
            hands = {{values(s.other_hand), s.other_doubled ? 2 : 1, true},
                     {values(s.hand), 1, true}};
            current = 1;
        }
    }
    // The indexes follow the Action values: stand, hit, double, split. An empty entry means that
    // the action is not allowed.
    std::array<std::optional<double>, 4> g;
    g[0] = b.act(b.unseen, hands, current, Action::Stand, hand_one_counts);
    g[1] = b.act(b.unseen, hands, current, Action::Hit, hand_one_counts);
    if (s.hand.size() == 2)
        g[2] = b.act(b.unseen, hands, current, Action::Double, hand_one_counts);
    // A pair needs equal ranks, not equal values, so a king and a queen cannot be split.
    if (!s.split && s.hand.size() == 2 && jkv::card_rank(s.hand[0]) == jkv::card_rank(s.hand[1]))
        g[3] = b.split(b.unseen, jkv::card_value(s.hand[0]));
    return g;
}

// The defaults describe a hand that was not split, so those cases stop after the unseen cards.
struct SmallDeckCase {
    const char* name;
    const char* up;
    const char* hand;
    const char* left; // the unseen cards, hole card included
    bool split = false;
    int hand_number = 1;
    const char* other = "";
    bool other_doubled = false;
};

Situation situation_of(const SmallDeckCase& c) {
    Situation s;
    s.up_card = code(c.up);
    s.hand = cards(c.hand);
    s.split = c.split;
    s.hand_number = c.hand_number;
    s.other_hand = cards(c.other);
    s.other_doubled = c.other_doubled;
    // Comes last, because all_but reads the up card and both hands from s.
    s.dead = all_but(c.left, s);
    return s;
}

class BlackjackAdviceSmallDeck : public testing::TestWithParam<SmallDeckCase> {};

TEST_P(BlackjackAdviceSmallDeck, MatchesTheExhaustiveRecursion) {
    const Situation s = situation_of(GetParam());
    const auto advice = jkv::blackjack::advise(s);
    ASSERT_TRUE(advice);
    const auto expected = brute_gains(s);
    for (int a = 0; a < 4; ++a) {
        // Both sides must allow the same actions. This also protects the dereference below, which
        // checks just the expected value.
        ASSERT_EQ(advice->gain[static_cast<std::size_t>(a)].has_value(),
                  expected[static_cast<std::size_t>(a)].has_value())
            << "action " << a;
        if (expected[static_cast<std::size_t>(a)]) {
            EXPECT_NEAR(*advice->gain[static_cast<std::size_t>(a)],
                        *expected[static_cast<std::size_t>(a)], 1e-9)
                << "action " << a;
        }
    }
    // Compares the gain of the chosen action, not its name, so when two actions are equally good
    // either may be chosen.
    const double best = advice->of(advice->best);
    for (int a = 0; a < 4; ++a)
        if (expected[static_cast<std::size_t>(a)]) {
            EXPECT_GE(best, *expected[static_cast<std::size_t>(a)] - 1e-12);
        }
}

// The decks are kept to about ten cards, since the recursion follows the draws one by one and
// grows very quickly. The function at the end turns the case name into the test name, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlackjackAdviceSmallDeck,
    testing::Values(
        SmallDeckCase{"HardSixteenAgainstTen", "Ks", "9c 7d", "2c 3d 5h 6s 8c 9d Tc Jd Qh Ah"},
        SmallDeckCase{"SoftSeventeenAgainstSix", "6h", "Ac 6d", "2c 4d 5h 7s 8c 9d Tc Kd 3h As"},
        // The hole card is no ten: the player only acts when the dealer has no 21.
        SmallDeckCase{"ElevenAgainstAnAce", "Ad", "5c 6d", "2c 4d 7h 8s 9c Td Jc Kd 3h 6h"},
        SmallDeckCase{"TwelveAgainstATen", "Td", "Tc 2d", "Ac As 7h 8s 9c Jd 4c 5d 3h 6h"},
        SmallDeckCase{"SplitEights", "7h", "8c 8d", "2c 3d Th Js Qc 9d 6c 5d Ah"},
        // Split aces may take a ten-valued card: a hand one standing on it keeps the dealer
        // from drawing.
        SmallDeckCase{"SplitAcesAgainstSix", "6h", "Ac Ad", "Tc Kd Qh Js 9s 8c 9d 7d Th 8d 7c"},
        SmallDeckCase{"SplitTensAgainstFive", "5s", "Kc Kd", "Ah As Td 9s 7c 8d 9c 7h Jc Qd"},
        SmallDeckCase{"HandOneOfASplit", "9h", "8c 3d", "Tc Kd 2h 7s 5c 4d Jh Ac", true, 1,
                      "8d 6s"},
        SmallDeckCase{"HandTwoAfterHandOneStood", "Ts", "9c 5d", "Tc Kd 2h 7s 5c 4d Jh 3c", true, 2,
                      "9d Th"},
        SmallDeckCase{"HandTwoAfterADoubledHandOne", "7s", "4c 6d", "Tc Kd 2h 7c 5c 9h Jh 3c", true,
                      2, "4d 6c Qs", true},
        // Hand one stood on an ace and a king: the dealer keeps his two cards.
        SmallDeckCase{"HandTwoAfterAnAceAndAKing", "6s", "Ac 7d", "Tc 2h 7c 5c 9h Jh 3c 8d", true,
                      2, "Ad Kh"},
        SmallDeckCase{"HandTwoAfterHandOneBusted", "8s", "7c 5d", "Tc 2h 7h 5c 9h Jh 3c Ad", true,
                      2}),
    [](const testing::TestParamInfo<SmallDeckCase>& info) { return std::string(info.param.name); });

TEST(BlackjackAdvice, NoDecisionNoAdvice) {
    const auto none = [](const Situation& s) { return !jkv::blackjack::advise(s).has_value(); };
    EXPECT_TRUE(none(at("Ks", "Ac Kd")));    // a dealt 21 stands at once
    EXPECT_TRUE(none(at("Ks", "5c 6d Th"))); // so does a hit to 21
    EXPECT_TRUE(none(at("Ks", "Tc 6d 9h"))); // busted
    EXPECT_TRUE(none(at("Ks", "Tc")));       // one card
    EXPECT_TRUE(none(at("Ks", "Tc Ks")));    // the same card twice
    Situation bad = at("Ks", "Tc 6d");
    bad.up_card = 52; // no such card
    EXPECT_TRUE(none(bad));
    // A split hand dealt an ace and a king is played on.
    EXPECT_FALSE(none(split_hand("5s", "Ac Kd", 1, "Ad 9h")));
}

// The flags are in the order stand, hit, double, split. Three cards rule out doubling, and a hand
// that comes from a split cannot be split again, even though it may double.
TEST(BlackjackAdvice, OffersEachActionOnlyWhereTheTableAllowsIt) {
    struct Case {
        Situation s;
        std::array<bool, 4> allowed;
    } cases[] = {
        {at("9s", "8c 8d"), {true, true, true, true}},
        {at("9s", "Kc Qd"), {true, true, true, false}}, // no pair: the ranks differ
        {at("9s", "2c 3d 4h"), {true, true, false, false}},
        {split_hand("9s", "8c 3d", 1, "8d 2h"), {true, true, true, false}},
        {split_hand("9s", "8d 2h", 2, "8c 3d Th"), {true, true, true, false}},
    };
    for (const auto& c : cases) {
        const auto a = jkv::blackjack::advise(c.s);
        ASSERT_TRUE(a);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(a->allows(static_cast<Action>(k)), c.allowed[static_cast<std::size_t>(k)])
                << k;
        EXPECT_TRUE(a->allows(a->best));
    }
}

// The same pair is asked about twice, so the token alone makes the difference: a stop already
// requested gives no result, and a token without a request gives the figures.
TEST(BlackjackAdvice, AStoppedSplitGivesNothing) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(jkv::blackjack::advise(at("2s", "2c 2d"), stop.get_token()));
    EXPECT_TRUE(jkv::blackjack::advise(at("2s", "2c 2d"), std::stop_source().get_token()));
}

TEST(BlackjackAdvice, KnownPlaysFromAFullDeck) {
    struct Case {
        const char* up;
        const char* hand;
        Action best;
    } cases[] = {
        {"6s", "Tc Td", Action::Stand},  {"6s", "5c 6d", Action::Double},
        {"5s", "8c 8d", Action::Split},  {"6s", "Ac Ad", Action::Split},
        {"Ts", "9c 2d", Action::Double}, {"7s", "Tc 2d", Action::Hit},
        {"4s", "Tc 3d", Action::Stand},  {"Ts", "Tc 7d", Action::Stand},
    };
    for (const auto& c : cases) {
        const auto a = jkv::blackjack::advise(at(c.up, c.hand));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->best, c.best) << c.hand << " against " << c.up;
    }
}

// The gain is the chance of a dealer blackjack less 0.5, so it changes sign at one half: 16/49 -
// 0.5 is about -0.173 and insurance is declined, 10/15 - 0.5 is about 0.167 and it is taken.
TEST(BlackjackAdvice, InsuranceIsWorthItOnlyWhenTensAreMoreThanHalfTheDeck) {
    const auto fresh = jkv::blackjack::advise_insurance(cards("9c 7d"), code("Ah"));
    ASSERT_TRUE(fresh);
    EXPECT_DOUBLE_EQ(fresh->blackjack_chance, 16.0 / 49);
    EXPECT_DOUBLE_EQ(fresh->gain, 16.0 / 49 - 0.5);
    EXPECT_FALSE(fresh->take);

    // Leave ten tens and five others unseen: ten in fifteen.
    const Situation s = at("Ah", "9c 7d");
    const auto dead = all_but("Tc Td Th Ts Jc Jd Jh Js Qc Qd 2c 3c 4c 5c 6c", s);
    const auto rich = jkv::blackjack::advise_insurance(s.hand, s.up_card, dead);
    ASSERT_TRUE(rich);
    EXPECT_DOUBLE_EQ(rich->blackjack_chance, 10.0 / 15);
    EXPECT_DOUBLE_EQ(rich->gain, 10.0 / 15 - 0.5);
    EXPECT_TRUE(rich->take);

    // Insurance needs an ace as the up card, and a hand that holds the same card twice gets no
    // advice.
    EXPECT_FALSE(jkv::blackjack::advise_insurance(cards("9c 7d"), code("Kh")));
    EXPECT_FALSE(jkv::blackjack::advise_insurance(cards("9c 9c"), code("Ah")));
}

// ---- A seeded simulation of whole deals from a full deck, the player following the advice
// after the first action.

struct Simulator {
    // The fixed seed makes a run repeatable with the same library. The generator runs on from case
    // to case, so adding or moving a case changes the deals of those after it.
    std::mt19937_64 rng{20240517};
    // Remembers the best action for each situation met, because working it out for each of several
    // hundred thousand deals would take too long.
    std::map<std::string, Action> policy;

    Action best(const Situation& s) {
        std::ostringstream key;
        auto put = [&](const std::vector<int>& v) {
            // Sorted, so the same cards dealt in another order share one entry. The bar after each
            // list keeps the hand, the other hand and the dead cards apart.
            std::vector<int> sorted = v;
            std::sort(sorted.begin(), sorted.end());
            for (int c : sorted)
                key << c << ',';
            key << '|';
        };
        key << s.up_card << '|' << s.hand_number << s.split << s.other_doubled << '|';
        put(s.hand);
        put(s.other_hand);
        put(s.dead);
        // One lookup both finds and inserts: a new entry starts as Stand and is overwritten at
        // once with the advice. The situation must be one that has advice, since value() throws
        // otherwise.
        const auto [it, fresh] = policy.try_emplace(key.str(), Action::Stand);
        if (fresh)
            it->second = jkv::blackjack::advise(s).value().best;
        return it->second;
    }

    struct Hand {
        std::vector<int> cards;
        int stake = 1;
        bool busted = false;
    };

    // One deal: the hole card is redrawn until it gives the dealer no 21 (the player only acts
    // then), the first action is `first`, the advice plays on.
    double deal(int up, const std::vector<int>& start, Action first,
                const std::vector<int>& out_of_deck) {
        std::vector<int> deck;
        for (int c = 0; c < 52; ++c)
            if (c != up && std::find(start.begin(), start.end(), c) == start.end() &&
                std::find(out_of_deck.begin(), out_of_deck.end(), c) == out_of_deck.end())
                deck.push_back(c);
        std::shuffle(deck.begin(), deck.end(), rng);
        // Shuffles the whole deck again instead of swapping the hole card, so the order of the
        // cards to be drawn stays random under the condition that the dealer has no 21. The hole
        // card is the last one, and later draws continue from the same end.
        while (bj::is_dealer_blackjack(
            bj::dealer_starting_total(jkv::card_value(deck.back()), jkv::card_value(up))))
            std::shuffle(deck.begin(), deck.end(), rng);
        const int hole = deck.back();
        deck.pop_back();
        auto draw = [&] {
            const int c = deck.back();
            deck.pop_back();
            return c;
        };
        auto totals = [](const std::vector<int>& codes) {
            std::vector<int> v;
            for (int c : codes)
                v.push_back(jkv::card_value(c));
            return bj::hand_totals(v);
        };

        std::vector<Hand> hands{{start}};
        bool split = false;
        // Both hands get their second card before hand one is played, the same order as in
        // Brute::split.
        if (first == Action::Split) {
            split = true;
            hands = {{{start[0]}}, {{start[1]}}};
            hands[0].cards.push_back(draw());
            hands[1].cards.push_back(draw());
        }
        // A copy for this deal: it grows by the cards of a hand that busts, so that the advice for
        // hand two knows they are gone.
        std::vector<int> dead = out_of_deck;
        for (std::size_t h = 0; h < hands.size(); ++h) {
            // The action under test is used once, for the first decision of a hand that was not
            // split. After a split it has been carried out already, and the advice makes the
            // decisions from there.
            Action next = h == 0 && !split ? first : Action::Stand;
            bool decided = h == 0 && !split;
            while (true) {
                if (!decided) {
                    Situation s;
                    s.up_card = up;
                    s.hand = hands[h].cards;
                    s.hand_number = static_cast<int>(h) + 1;
                    s.split = split;
                    if (split && h == 0)
                        s.other_hand = hands[1].cards;
                    // A hand one that stood is passed on with its cards and stake. If it busted,
                    // other_hand stays empty and its cards are in dead, the form brute_gains also
                    // expects.
                    if (split && h == 1 && !hands[0].busted) {
                        s.other_hand = hands[0].cards;
                        s.other_doubled = hands[0].stake == 2;
                    }
                    s.dead = dead;
                    next = best(s);
                }
                decided = false;
                if (next == Action::Stand)
                    break;
                if (next == Action::Double)
                    hands[h].stake = 2;
                hands[h].cards.push_back(draw());
                const bj::Totals t = totals(hands[h].cards);
                if (t.busted()) {
                    hands[h].busted = true;
                    dead.insert(dead.end(), hands[h].cards.begin(), hands[h].cards.end());
                    break;
                }
                // A 21 or a doubled hand takes no more cards, so the advice is not asked again.
                if (t.has_21() || next == Action::Double)
                    break;
            }
        }

        double gain = 0;
        bool any = false;
        for (const auto& h : hands) {
            if (h.busted)
                gain -= h.stake;
            any = any || !h.busted;
        }
        // With every hand busted the dealer does not play, and the stakes already subtracted are
        // the result.
        if (!any)
            return gain;
        std::vector<int> dealer{hole, up};
        // The same exception as in Brute: hand one standing on two cards with a high total of 21
        // keeps the dealer on his two cards. Hands stay in the list here when they bust, so
        // hands[0] is hand one and its busted flag has to be checked.
        const bool no_draw =
            !hands[0].busted && hands[0].cards.size() == 2 && totals(hands[0].cards).high == 21;
        bj::Totals d = totals(dealer);
        bj::DealerStep step = no_draw ? bj::DealerStep::Stand : bj::dealer_first_step(d);
        while (step == bj::DealerStep::Draw) {
            dealer.push_back(draw());
            d = totals(dealer);
            step = bj::dealer_step_after_draw(d);
        }
        for (const auto& h : hands) {
            // Already subtracted above, so counting it again would charge the stake twice.
            if (h.busted)
                continue;
            const bj::Totals t = totals(h.cards);
            const double win = h.stake * (t.has_21() ? 1.5 : 1.0);
            if (step == bj::DealerStep::Bust) {
                gain += win;
                continue;
            }
            switch (bj::compare_hands(bj::final_total(d), bj::final_total(t))) {
            case bj::Outcome::Lose:
                gain -= h.stake;
                break;
            case bj::Outcome::Push:
                break;
            case bj::Outcome::Win:
                gain += win;
                break;
            }
        }
        return gain;
    }
};

TEST(BlackjackAdvice, AgreesWithASeededSimulationWithinFourStandardErrors) {
    struct Case {
        const char* up;
        const char* hand;
        Action action;
        int deals;
        // Also passed to the simulated deals as cards out of the deck, so both sides work with the
        // same unseen cards.
        const char* left = nullptr; // the cards left unseen; the full deck when none
    } cases[] = {
        {"Ts", "Tc 6d", Action::Stand, 200'000},
        {"Ts", "Tc 6d", Action::Hit, 200'000},
        {"6s", "5c 6d", Action::Double, 200'000},
        {"As", "9c 7d", Action::Hit, 200'000},
        // A split from a deck of twenty, so that the advice for each hand stays quick.
        {"6s", "9c 9d", Action::Split, 100'000,
         "Ac Ad 2c 3c 4c 5c 6c 7c 7d 8c 8d Tc Td Th Jc Jd Qc Qd Kc Kd"},
    };
    // Shared by the cases, so that advice worked out for one deal serves the later ones.
    Simulator sim;
    for (const auto& c : cases) {
        Situation s = at(c.up, c.hand);
        if (c.left)
            s.dead = all_but(c.left, s);
        const double exact = jkv::blackjack::advise(s).value().of(c.action);
        double sum = 0;
        double squares = 0;
        for (int i = 0; i < c.deals; ++i) {
            const double g = sim.deal(s.up_card, s.hand, c.action, s.dead);
            sum += g;
            squares += g * g;
        }
        const double mean = sum / c.deals;
        // The standard error of the mean: the variance is the mean of the squares less the square
        // of the mean, divided by the number of deals before taking the root. Gains of plus or
        // minus 1 over 200,000 deals give at most about 0.0022, so the mean may then differ from
        // the exact figure by about 0.009.
        const double error = std::sqrt((squares / c.deals - mean * mean) / c.deals);
        EXPECT_NEAR(mean, exact, 4 * error)
            << c.hand << " against " << c.up << ", action " << static_cast<int>(c.action);
    }
}

} // namespace
