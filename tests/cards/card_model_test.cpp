#include "cards/card.h"
#include "cards/deck.h"
#include "cards/slide_path.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace jkv {
namespace {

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
    std::array<int, 4 * 13> seen{};
    for (int code = 0; code < kCardCount; ++code)
        ++seen[static_cast<std::size_t>(card_suit(code) * 13 + card_rank(code) - 1)];
    for (int n : seen)
        EXPECT_EQ(n, 1);
    EXPECT_EQ(card_name(-1), "");
    EXPECT_EQ(card_name(52), "");
    EXPECT_TRUE(is_red_suit(kHearts) && is_red_suit(kDiamonds));
    EXPECT_FALSE(is_red_suit(kClubs) || is_red_suit(kSpades));
}

TEST(Deck, DrawUsesFloorOf51rPlusHalfAndMarksTheCard) {
    testing::GameFixture fx;
    Deck deck;
    const struct {
        double r;
        int code;
    } draws[] = {{0.0, 0},     {0.0098, 0},  {0.0099, 1},   {0.5, 26},
                 {0.9901, 50}, {0.9902, 51}, {0.999999, 51}};
    for (const auto& d : draws) {
        deck.clear();
        fx.random.push(d.r);
        SCOPED_TRACE(d.r);
        EXPECT_EQ(deck.draw_card(), d.code);
        EXPECT_TRUE(deck.is_dealt(d.code));
        EXPECT_EQ(deck.cards_left(), 51);
    }
}

TEST(Deck, ADealtCodeLeadsToAnotherTry) {
    testing::GameFixture fx;
    Deck deck;
    fx.random.push_upto(51, 7);
    EXPECT_EQ(deck.draw_card(), 7);
    fx.random.push_upto(51, 7);
    fx.random.push_upto(51, 7);
    fx.random.push(1.5); // outside [0, 1): no card
    fx.random.push_upto(51, 30);
    EXPECT_EQ(deck.draw_card(), 30);
    EXPECT_EQ(fx.random.remaining(), 0u);
    deck.clear();
    EXPECT_EQ(deck.cards_left(), 52);
}

TEST(Deck, DrawsNeverRepeatAndEndWithOneCardLeft) {
    testing::GameFixture fx;
    Deck deck;
    std::array<bool, 52> drawn{};
    for (int n = 0; n < kCardCount; ++n) {
        const int code = deck.draw_card();
        ASSERT_TRUE(is_card_code(code));
        EXPECT_FALSE(drawn[static_cast<std::size_t>(code)]) << code;
        drawn[static_cast<std::size_t>(code)] = true;
    }
    EXPECT_EQ(deck.cards_left(), 0);
    // With every card out the deck is complete again rather than drawing for ever.
    const int again = deck.draw_card();
    EXPECT_TRUE(is_card_code(again));
    EXPECT_EQ(deck.cards_left(), 51);
}

TEST(Deck, TheLastCardLeftIsFoundWhateverItIs) {
    testing::GameFixture fx;
    for (int last : {0, 25, 51}) {
        Deck deck;
        deck.dealt.fill(true);
        deck.dealt[static_cast<std::size_t>(last)] = false;
        EXPECT_EQ(deck.draw_card(), last);
    }
}

TEST(Deck, EndCodesComeHalfAsOftenAsTheOthers) {
    testing::GameFixture fx;
    // An evenly spaced grid of r over [0, 1) stands for uniform draws: every code but the ends
    // covers exactly 1/51 of it, the ends 1/102 each.
    constexpr int kSamples = 51 * 2 * 1000;
    std::array<int, 52> count{};
    for (int i = 0; i < kSamples; ++i) {
        Deck deck;
        fx.random.push((i + 0.5) / kSamples);
        ++count[static_cast<std::size_t>(deck.draw_card())];
    }
    EXPECT_EQ(count[0], 1000);
    EXPECT_EQ(count[51], 1000);
    for (int code = 1; code < 51; ++code)
        EXPECT_EQ(count[static_cast<std::size_t>(code)], 2000) << code;
}

TEST(SlidePath, EqualMovesEndingAtTheTarget) {
    const auto path = slide_path({100, 1000}, {1100, 0}, 10);
    ASSERT_EQ(path.size(), 10u);
    EXPECT_EQ(path[0], (SlidePoint{200, 900}));
    EXPECT_EQ(path[4], (SlidePoint{600, 500}));
    EXPECT_EQ(path[9], (SlidePoint{1100, 0}));
    EXPECT_TRUE(slide_path({0, 0}, {5, 5}, 0).empty());
    EXPECT_EQ(slide_path({0, 0}, {600, 300}, 6)[2], (SlidePoint{300, 150}));
}

} // namespace
} // namespace jkv
