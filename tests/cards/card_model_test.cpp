// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card.h"
#include "cards/deck.h"
#include "cards/slide_path.h"
#include "support/draws.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace jkv {
namespace {

// Checks the arithmetic that maps a card code to its rank, value, suit and name, the deck that
// draws such codes from a random source, and the point list for a sliding card. A code is suit *
// 13 + rank - 1, so 44 is 3 * 13 + 5, the 6 of Spades. The deck tests first feed chosen numbers
// through the fixture's source to pin down single draws, then run a seeded generator to judge the
// spread. A deck carries its dealt marks from draw to draw, so tests that need a full one clear it
// or make a new one.
struct CardCase {
    int code;
    int rank;
    int value;
    int suit;
    const char* name;
};

TEST(CardModel, RankValueSuitAndName) {
    const CardCase cases[] = {
        {0, 1, 1, kClubs, "Ace of Clubs"},        {1, 2, 2, kClubs, "2 of Clubs"},
        {9, 10, 10, kClubs, "10 of Clubs"},       {10, 11, 10, kClubs, "Jack of Clubs"},
        {11, 12, 10, kClubs, "Queen of Clubs"},   {12, 13, 10, kClubs, "King of Clubs"},
        {13, 1, 1, kDiamonds, "Ace of Diamonds"}, {25, 13, 10, kDiamonds, "King of Diamonds"},
        {26, 1, 1, kHearts, "Ace of Hearts"},     {35, 10, 10, kHearts, "10 of Hearts"},
        {39, 1, 1, kSpades, "Ace of Spades"},     {44, 6, 6, kSpades, "6 of Spades"},
        {51, 13, 10, kSpades, "King of Spades"},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(card_rank(c.code), c.rank);
        EXPECT_EQ(card_value(c.code), c.value);
        EXPECT_EQ(card_suit(c.code), c.suit);
        EXPECT_EQ(card_name(c.code), c.name);
    }
}

TEST(CardModel, EveryRankAndSuitOnceAndNoNameOutsideTheDeck) {
    // One slot per suit and rank. The index stays inside the array as long as suits run 0 to 3 and
    // ranks 1 to 13.
    std::array<int, 4 * 13> seen{};
    for (int code = 0; code < kCardCount; ++code)
        ++seen[static_cast<std::size_t>(card_suit(code) * 13 + card_rank(code) - 1)];
    // 52 codes went into 52 slots, so a one in each slot means that no two codes share a card and
    // none is missing.
    for (int n : seen)
        EXPECT_EQ(n, 1);
    EXPECT_EQ(card_name(-1), "");
    EXPECT_EQ(card_name(52), "");
    EXPECT_TRUE(is_red_suit(kHearts) && is_red_suit(kDiamonds));
    EXPECT_FALSE(is_red_suit(kClubs) || is_red_suit(kSpades));
}

TEST(Deck, DrawUsesFloorOf52rAndMarksTheCard) {
    testing::GameFixture fx;
    Deck deck;
    // The largest double below 1. Its product with 52 must still floor to 51 and not round up to
    // 52, which is no card.
    const double below_one = std::nextafter(1.0, 0.0);
    // The pair around 1/52 tells a floor from a rounding: just below the edge the product is
    // almost 1, and rounding would already give code 1.
    const struct {
        double r;
        int code;
    } draws[] = {{0.0, 0}, {1.0 / 52 - 1e-12, 0}, {1.0 / 52, 1}, {0.5, 26}, {below_one, 51}};
    for (const auto& d : draws) {
        // Two cases in a row expect code 0, so without a fresh deck the second would find its card
        // dealt and try again.
        deck.clear();
        fx.random.push(d.r);
        SCOPED_TRACE(d.r);
        EXPECT_EQ(deck.draw_card(fx.random), d.code);
        EXPECT_TRUE(deck.is_dealt(d.code));
        EXPECT_EQ(deck.cards_left(), 51);
    }
}

// The smallest r that draws code k or above, found from the nominal edge k / 52.
double first_r_of(int k) {
    return testing::first_r_of(k, static_cast<double>(k) / kCardCount,
                               [](double r) { return Deck::code_for(r); });
}

TEST(Deck, EveryCodeCoversOneFiftySecondOfTheUnitInterval) {
    const auto draw = [](double r) { return Deck::code_for(r); };
    for (int k = 0; k < kCardCount; ++k) {
        const double first = first_r_of(k);
        // Code 51 has no successor whose first r could close its interval, so it ends at 1.0.
        const double end = k + 1 < kCardCount ? first_r_of(k + 1) : 1.0;
        EXPECT_EQ(draw(first), k);
        // Intervals are half open: the last double before the next code's first r still belongs to
        // k.
        EXPECT_EQ(draw(std::nextafter(end, 0.0)), k);
        EXPECT_NEAR(end - first, 1.0 / kCardCount, 1e-15) << k;
    }
    // Numbers outside [0, 1) give -1 rather than being clamped to the first or last card.
    EXPECT_EQ(Deck::code_for(-0.1), -1);
    EXPECT_EQ(Deck::code_for(1.0), -1);
}

TEST(Deck, ADealtCodeLeadsToAnotherTry) {
    testing::GameFixture fx;
    Deck deck;
    fx.random.push_below(52, 7);
    EXPECT_EQ(deck.draw_card(fx.random), 7);
    // Three tries fail here, two on the dealt 7 and one on 1.5, before 30 is accepted.
    fx.random.push_below(52, 7);
    fx.random.push_below(52, 7);
    fx.random.push(1.5); // outside [0, 1): no card
    fx.random.push_below(52, 30);
    EXPECT_EQ(deck.draw_card(fx.random), 30);
    // Nothing left in the queue shows that each failed try used up one number.
    EXPECT_EQ(fx.random.remaining(), 0u);
    deck.clear();
    EXPECT_EQ(deck.cards_left(), 52);
}

TEST(Deck, DrawsNeverRepeatAndEndWithOneCardLeft) {
    testing::GameFixture fx;
    Deck deck;
    std::array<bool, 52> drawn{};
    for (int n = 0; n < kCardCount; ++n) {
        const int code = deck.draw_card(fx.random);
        // Stops the test on a bad code, because the next lines use it as an array index.
        ASSERT_TRUE(is_card_code(code));
        EXPECT_FALSE(drawn[static_cast<std::size_t>(code)]) << code;
        drawn[static_cast<std::size_t>(code)] = true;
    }
    EXPECT_EQ(deck.cards_left(), 0);
    // With every card out the deck is complete again rather than drawing for ever.
    const int again = deck.draw_card(fx.random);
    EXPECT_TRUE(is_card_code(again));
    // 51 and not 52, since the card just drawn from the renewed deck counts as dealt.
    EXPECT_EQ(deck.cards_left(), 51);
}

TEST(Deck, TheLastCardLeftIsFoundWhateverItIs) {
    testing::GameFixture fx;
    for (int last : {0, 25, 51}) {
        Deck deck;
        // Sets the marks directly, leaving one card free at the start, in the middle or at the end
        // of the codes.
        deck.dealt.fill(true);
        deck.dealt[static_cast<std::size_t>(last)] = false;
        EXPECT_EQ(deck.draw_card(fx.random), last);
    }
}

TEST(Deck, EveryCardIsEquallyLikelyFromTheRealSource) {
    // Chi-square over the first card of a full deck, 52 * 20000 draws of the program's own source
    // with a fixed seed. 51 degrees of freedom: the 99.9 % point is 86.7. A half-size bucket at
    // each end (a rounding draw) gives about 10^4.
    MersenneRandom random(20261221);
    constexpr int kPerCard = 20000;
    std::array<int, kCardCount> count{};
    for (int i = 0; i < kCardCount * kPerCard; ++i) {
        // A new deck for each draw keeps the draws independent of the cards that came before.
        Deck deck;
        ++count[static_cast<std::size_t>(deck.draw_card(random))];
    }
    double chi2 = 0;
    // Each card adds its squared distance from 20000, divided by 20000: a count of 20200 adds 2.
    for (int n : count)
        chi2 += (n - kPerCard) * static_cast<double>(n - kPerCard) / kPerCard;
    EXPECT_LT(chi2, 86.7);
}

TEST(Deck, TheCardsLeftAreEquallyLikely) {
    // With half the deck out, the draw is uniform over the 26 cards left.
    MersenneRandom random(7);
    constexpr int kPerCard = 20000;
    std::array<int, kCardCount> count{};
    for (int i = 0; i < 26 * kPerCard; ++i) {
        Deck deck;
        // Marks the even codes as dealt, which leaves the 26 odd ones.
        for (int c = 0; c < kCardCount; c += 2)
            deck.dealt[static_cast<std::size_t>(c)] = true;
        ++count[static_cast<std::size_t>(deck.draw_card(random))];
    }
    double chi2 = 0;
    for (int c = 1; c < kCardCount; c += 2) {
        const int n = count[static_cast<std::size_t>(c)];
        chi2 += (n - kPerCard) * static_cast<double>(n - kPerCard) / kPerCard;
    }
    // A dealt card must not turn up even once in the 520000 draws.
    for (int c = 0; c < kCardCount; c += 2)
        EXPECT_EQ(count[static_cast<std::size_t>(c)], 0);
    EXPECT_LT(chi2, 52.6); // 25 degrees of freedom, 99.9 % point
}

TEST(SlidePath, EqualMovesEndingAtTheTarget) {
    // Each move is (100, -100). The start is not part of the path, so path[4] is the fifth move:
    // 100 + 500 and 1000 - 500.
    const auto path = slide_path({100, 1000}, {1100, 0}, 10);
    ASSERT_EQ(path.size(), 10u);
    EXPECT_EQ(path[0], (SlidePoint{200, 900}));
    EXPECT_EQ(path[4], (SlidePoint{600, 500}));
    EXPECT_EQ(path[9], (SlidePoint{1100, 0}));
    // No steps give an empty path, without a division by zero.
    EXPECT_TRUE(slide_path({0, 0}, {5, 5}, 0).empty());
    EXPECT_EQ(slide_path({0, 0}, {600, 300}, 6)[2], (SlidePoint{300, 150}));
}

} // namespace
} // namespace jkv
