// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/hand.h"
#include "support/cards.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using jkv::poker::Hand;
using jkv::poker::Ranking;

// "Ah" is the ace of hearts, "Tc" the ten of clubs: rank A 2-9 T J Q K, suit c d h s.
int code(const std::string& name) {
    return jkv::testing::card(name);
}

// Splits the text at whitespace and keeps the cards in the order written, so a test can hand over
// an unsorted hand. The text must name five cards; a sixth would be ignored.
std::array<int, 5> hand(const std::string& cards) {
    std::istringstream in(cards);
    std::array<int, 5> codes{};
    for (auto& c : codes) {
        std::string card;
        in >> card;
        c = code(card);
    }
    return codes;
}

TEST(PokerHand, RanksAndNamesEachHand) {
    // The rows mix the order of the cards so that ranking can't depend on sorted input. They also
    // sit on the edges of the rules: the ace ends a straight at either end but Q K A 2 3 doesn't
    // wrap, a pair of tens loses where jacks pay, and a suited straight is royal only from ten to
    // ace. The plural is a plain added s, hence "Sixs".
    struct Case {
        const char* cards;
        Hand hand;
        const char* text;
        int per_dollar;
    } cases[] = {
        {"Th Jh Qh Kh Ah", Hand::royal_flush, "Royal Straight Flush!!!", 4000},
        {"Ah Kh Th Qh Jh", Hand::royal_flush, "Royal Straight Flush!!!", 4000},
        {"As 2s 3s 4s 5s", Hand::straight_flush, "Straight Flush!!", 250},
        {"9c Kc Qc Jc Tc", Hand::straight_flush, "Straight Flush!!", 250},
        {"Ac Kd Qh Js Td", Hand::straight, "Straight.", 20},
        {"5c 3d 4h Ad 2s", Hand::straight, "Straight.", 20},
        {"6c 8d 7h 9s Td", Hand::straight, "Straight.", 20},
        {"Kc Ad 2h 3s 4d", Hand::no_win, "Not a Winning Hand", 0},
        {"Qc Kd Ah 2s 3d", Hand::no_win, "Not a Winning Hand", 0},
        {"Kc Kd Kh Ks Ad", Hand::four_of_a_kind, "Four Kings!", 125},
        {"Ac Ad Ah As Kd", Hand::four_of_a_kind, "Four Aces!", 125},
        {"7c 7d 2h 7h 7s", Hand::four_of_a_kind, "Four Sevens!", 125},
        {"6c 6d 6h 6s 9d", Hand::four_of_a_kind, "Four Sixs!", 125},
        {"Ac Ad Ah Ks Kd", Hand::full_house, "Full House!", 40},
        {"Kc Kd Kh As Ad", Hand::full_house, "Full House!", 40},
        {"3c 3d 9h 9s 9d", Hand::full_house, "Full House!", 40},
        {"2h 9h Kh 5h Jh", Hand::flush, "Flush of Hearts.", 25},
        {"Ac 3c 5c 7c 9c", Hand::flush, "Flush of Clubs.", 25},
        {"Qd 3d 4d 6d Td", Hand::flush, "Flush of Diamonds.", 25},
        {"Ks As 2s 3s 4s", Hand::flush, "Flush of Spades.", 25},
        {"Qc Qd Qh 2s 9d", Hand::three_of_a_kind, "Three Queens!", 15},
        {"Ac Ad Ah 2s Kd", Hand::three_of_a_kind, "Three Aces!", 15},
        {"Ac Kd Kh 7s 7d", Hand::two_pair, "Two Pair.", 10},
        {"2c 2d 3h 3s Ad", Hand::two_pair, "Two Pair.", 10},
        {"Ac Ad 2h 7s 9d", Hand::jacks_or_better, "Pair of Aces.", 5},
        {"Jc Jd 2h 7s 9d", Hand::jacks_or_better, "Pair of Jacks.", 5},
        {"Kc 2d Kh Ad 9d", Hand::jacks_or_better, "Pair of Kings.", 5},
        {"Tc Td 2h 7s 9d", Hand::no_win, "Not a Winning Hand", 0},
        {"Ac Kd 9h 7s 2d", Hand::no_win, "Not a Winning Hand", 0},
    };
    for (const auto& c : cases) {
        // The ranking carries more than the kind of hand: result_text needs it to name the rank or
        // suit, while the payoff depends on the kind alone.
        const Ranking r = jkv::poker::rank_hand(hand(c.cards));
        EXPECT_EQ(r.hand, c.hand) << c.cards;
        EXPECT_EQ(jkv::poker::result_text(r), c.text) << c.cards;
        EXPECT_EQ(jkv::poker::return_per_dollar(r.hand), c.per_dollar) << c.cards;
    }
}

// A four of a kind whose odd card sorts first is not a full house.
TEST(PokerHand, FourOfAKindWithTheOddCardBelow) {
    // Four of a kind and a full house both hold just two different ranks, so counting ranks can't
    // separate them. With the odd card lowest, as in A 2 2 2 2, the four equal cards fill the last
    // four sorted places instead of the first four.
    const char* cases[] = {"Ac 2c 2d 2h 2s", "3d Kc Kd Kh Ks", "Ac 5c 5d 5h 5s", "9s Qc Qd Qh Qs"};
    for (const char* cards : cases)
        EXPECT_EQ(jkv::poker::rank_hand(hand(cards)).hand, Hand::four_of_a_kind) << cards;
}

TEST(PokerHand, RankAndSuitNames) {
    const char* ranks[] = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                           "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
    // Ranks count from 1 for the ace to 13 for the king, hence the r - 1 into the array; the
    // neighbours 0 and 14 must give an empty name.
    for (int r = 1; r <= 13; ++r)
        EXPECT_EQ(jkv::poker::rank_name(r), ranks[r - 1]);
    EXPECT_EQ(jkv::poker::rank_name(0), "");
    EXPECT_EQ(jkv::poker::rank_name(14), "");

    // Codes run from 0 to 51, thirteen to a suit, and the rows take both ends of each block: 25 /
    // 13 = 1 is still a diamond, 26 / 13 = 2 is a heart. Since -1 / 13 is 0 in C++, division alone
    // would make -1 a club, yet it must give an empty name.
    struct Case {
        int code;
        const char* suit;
    } cases[] = {
        {0, "Club"},   {12, "Club"},  {13, "Diamond"}, {25, "Diamond"}, {26, "Heart"},
        {38, "Heart"}, {39, "Spade"}, {51, "Spade"},   {-1, ""},        {52, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jkv::poker::suit_name(c.code), c.suit) << c.code;
}

TEST(PokerHand, PayoffTableRowsCuesAndReturns) {
    // Rows and cues advance together from the best hand down, the cue number being the row less
    // 18: row 20 plays poke2 and row 28 plays poke10. The closing cue changes between full house
    // and flush. The name here is separate from the result text, which calls the top hand "Royal
    // Straight Flush!!!".
    struct Case {
        Hand hand;
        int row;
        const char* name;
        const char* cue;
        int per_dollar;
        const char* closing;
    } cases[] = {
        {Hand::royal_flush, 20, "Royal Flush", "poke2", 4000, "bigcheer"},
        {Hand::straight_flush, 21, "Straight Flush", "poke3", 250, "bigcheer"},
        {Hand::four_of_a_kind, 22, "Four Of A Kind", "poke4", 125, "bigcheer"},
        {Hand::full_house, 23, "Full House", "poke5", 40, "bigcheer"},
        {Hand::flush, 24, "Flush", "poke6", 25, "ooh"},
        {Hand::straight, 25, "Straight", "poke7", 20, "ooh"},
        {Hand::three_of_a_kind, 26, "Three Of A Kind", "poke8", 15, "ooh"},
        {Hand::two_pair, 27, "Two Pair", "poke9", 10, "ooh"},
        {Hand::jacks_or_better, 28, "Jacks Or Better", "poke10", 5, "ooh"},
    };
    for (const auto& c : cases) {
        const auto* p = jkv::poker::payoff_of(c.hand);
        // Fatal, since the checks that follow dereference p.
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_EQ(p->row, c.row);
        EXPECT_EQ(p->name, c.name);
        EXPECT_EQ(p->cue, c.cue);
        EXPECT_EQ(p->per_dollar, c.per_dollar);
        // The payoff is held both as a number and as text, and the two must agree.
        EXPECT_EQ(p->return_text, std::to_string(c.per_dollar));
        EXPECT_EQ(jkv::poker::closing_cue(c.hand), c.closing);
    }
    // A losing hand has no payoff entry, so callers of payoff_of must expect null; the other two
    // lookups still answer for it, with 0 and a cue of its own.
    EXPECT_EQ(jkv::poker::payoff_of(Hand::no_win), nullptr);
    EXPECT_EQ(jkv::poker::return_per_dollar(Hand::no_win), 0);
    EXPECT_EQ(jkv::poker::closing_cue(Hand::no_win), "Ahh");
}

TEST(PokerHand, AnnouncementAndWinnings) {
    using jkv::Money;
    // The win is the wager times the return per dollar, kept exact for wagers with cents: 12.50 *
    // 4000 = 50000 and 10.50 * 15 = 157.50. The text drops the trailing zero, giving 157.5, and a
    // losing hand gets no "You Win" part at all.
    struct Case {
        const char* cards;
        Money wager;
        Money win;
        const char* text;
    } cases[] = {
        {"Jc Jd 2h 7s 9d", Money::dollars(25), Money::dollars(125),
         "Pair of Jacks. You Win 125 Dollars!"},
        {"Ac Kd Kh 7s 7d", Money::dollars(10), Money::dollars(100),
         "Two Pair. You Win 100 Dollars!"},
        {"Th Jh Qh Kh Ah", Money::cents(1250), Money::dollars(50000),
         "Royal Straight Flush!!! You Win 50000 Dollars!"},
        {"Qc Qd Qh 2s 9d", Money::cents(1050), Money::cents(15750),
         "Three Queens! You Win 157.5 Dollars!"},
        {"Tc Td 2h 7s 9d", Money::dollars(25), Money{}, "Not a Winning Hand"},
    };
    for (const auto& c : cases) {
        const Ranking r = jkv::poker::rank_hand(hand(c.cards));
        EXPECT_EQ(jkv::poker::winnings(r.hand, c.wager), c.win) << c.cards;
        EXPECT_EQ(jkv::poker::announcement(r, c.wager), c.text) << c.cards;
    }
}

// Every five-card hand once: the count of each hand must be the known one.
TEST(PokerHand, AllHandsOfTheDeckCountAsKnown) {
    long counts[jkv::poker::kHandKinds] = {};
    // This array hides the helper function hand within the test. The loops write to it through c,
    // so each call of rank_hand sees the current five cards.
    std::array<int, 5> hand{};
    int* c = hand.data(); // a plain pointer keeps the loop tight in unoptimised builds
    // Each index starts one above the previous, so every set of five cards comes up once, in
    // rising order, for 2,598,960 hands in all.
    for (c[0] = 0; c[0] < 52; ++c[0])
        for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
            for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
                for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
                    for (c[4] = c[3] + 1; c[4] < 52; ++c[4])
                        ++counts[static_cast<int>(jkv::poker::rank_hand(hand).hand)];

    // The entries follow the numeric values of Hand, from the royal flush to no_win. Of the
    // 1,098,240 one-pair hands, each rank has 84,480, so jacks, queens, kings and aces make 4 *
    // 84,480 = 337,920; the lower pairs join the 1,302,540 hands without a pair as losers.
    const std::array<long, jkv::poker::kHandKinds> known{
        4, 36, 624, 3'744, 5'108, 10'200, 54'912, 123'552, 337'920, 1'098'240 - 337'920 + 1'302'540,
    };
    for (int k = 0; k < jkv::poker::kHandKinds; ++k)
        EXPECT_EQ(counts[k], known[k]) << "hand " << k;
}

} // namespace
