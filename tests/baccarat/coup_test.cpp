// SPDX-License-Identifier: GPL-3.0-or-later
#include "baccarat/coup.h"

#include "shell/number_text.h"
#include "support/cards.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace jkv::baccarat {
namespace {

using jkv::testing::cards;

// Checks the baccarat coup logic through plain inputs and results: totals of card codes, the
// choice of who draws next, the printed rules chart and the settlement of the wagers. Larger tests
// loop over a table of cases and attach a text that tells which case failed. The chart tests hold
// the printed cells and the drawing functions against each other, so a change to one side alone
// fails. Settlement takes card counts and totals as numbers instead of cards, so it is tested
// apart from the dealing.
TEST(HandTotal, TenValuedCardsCountZeroAndTotalsWrap) {
    // Tens and court cards add 0 and the tens digit of the sum is dropped: 9 + 9 + 9 = 27 counts
    // 7, and 6 + 4 + 1 = 11 counts 1. An empty hand totals 0.
    struct Case {
        std::vector<int> codes;
        int total;
    } cases[] = {
        {cards("Qc 9c"), 9},    {cards("Qs 9h"), 9},    {cards("Kc 5c 4c"), 9}, {cards("Tc Jc"), 0},
        {cards("7c 8c"), 5},    {cards("9c 9c 9c"), 7}, {cards("Ac Kc"), 1},    {cards("5c 5c"), 0},
        {cards("6c 4c Ac"), 1}, {cards(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hand_total(c.codes), c.total) << ::testing::PrintToString(c.codes);
}

// One digit plus four spaces makes the five characters, and a count of 0 is written as a digit,
// not left blank.
TEST(CountCaption, TotalPaddedToFiveCharacters) {
    EXPECT_EQ(count_caption(7), "7    ");
    EXPECT_EQ(count_caption(0), "0    ");
}

// The first argument is the number of cards and the second the total, so a 9 made of three cards
// is refused while the same total on two cards passes.
TEST(Naturals, OnlyTwoCardEightsAndNines) {
    EXPECT_TRUE(is_natural(2, 9));
    EXPECT_TRUE(is_natural(2, 8));
    EXPECT_FALSE(is_natural(2, 7));
    EXPECT_FALSE(is_natural(3, 9));
}

TEST(NextDraw, FollowsTheDrawingRules) {
    // The vectors are in the order next_draw takes them, banker first, and nullopt means that no
    // more cards are drawn. In a player's hand of three cards the last one is what the banker's
    // choice depends on: after A, A, 8 a banker on 2 draws and a banker on 3 stands, while after
    // A, A, K a banker on 3 draws.
    struct Case {
        const char* what;
        std::vector<int> banker, player;
        std::optional<Hand> next;
    } cases[] = {
        {"banker 9 against player 8", cards("9c Kc"), cards("3c 5c"), std::nullopt},
        {"banker 8 against player 9", cards("3c 5c"), cards("9c Kc"), std::nullopt},
        {"banker natural against player 2", cards("8c Tc"), cards("Ac Ac"), std::nullopt},
        {"player natural against banker 0", cards("Tc Kc"), cards("4c 4c"), std::nullopt},
        {"player 6 stands, banker 5 draws", cards("2c 3c"), cards("6c Kc"), kBanker},
        {"player 7 stands, banker 6 stands", cards("6c Qc"), cards("7c Jc"), std::nullopt},
        {"player 7 stands, banker 7 stands", cards("7c Qc"), cards("3c 4c"), std::nullopt},
        {"player 5 draws", cards("7c Qc"), cards("2c 3c"), kPlayer},
        {"player 0 draws", cards("7c Qc"), cards("Tc Kc"), kPlayer},
        {"player drew an 8, banker 3 stands", cards("3c Kc"), cards("Ac Ac 8c"), std::nullopt},
        {"player drew an 8, banker 4 stands", cards("4c Kc"), cards("Ac Ac 8c"), std::nullopt},
        {"player drew an 8, banker 5 stands", cards("5c Kc"), cards("Ac Ac 8c"), std::nullopt},
        {"player drew an 8, banker 6 stands", cards("6c Kc"), cards("Ac Ac 8c"), std::nullopt},
        {"player drew an 8, banker 2 draws", cards("2c Kc"), cards("Ac Ac 8c"), kBanker},
        {"player drew a king, banker 3 draws", cards("3c Kc"), cards("Ac Ac Kc"), kBanker},
        {"player drew a king, banker 4 stands", cards("4c Kc"), cards("Ac Ac Kc"), std::nullopt},
        {"player drew a king, banker 5 stands", cards("5c Kc"), cards("Ac Ac Kc"), std::nullopt},
        {"player drew a king, banker 6 stands", cards("6c Kc"), cards("Ac Ac Kc"), std::nullopt},
        {"player drew a 7, banker 6 draws", cards("6c Kc"), cards("Ac Ac 7c"), kBanker},
        {"player drew an ace, banker 2 draws", cards("2c Kc"), cards("Ac 2c Ac"), kBanker},
        {"player drew a 2, banker 7 stands", cards("7c Kc"), cards("Ac 2c 2c"), std::nullopt},
        {"banker drew after player stood", cards("2c 3c 4c"), cards("6c Kc"), std::nullopt},
        {"both hands drew", cards("2c 3c 4c"), cards("Ac Ac Kc"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(next_draw(c.banker, c.player), c.next) << c.what;
}

// The grid is one row and one column larger than its data: row 0 holds the drawn values 1 to 10
// and column 0 the banker's counts 0 to 6, hence 8 by 11. Banker 3 against a drawn 8 is therefore
// cell(4, 8).
TEST(RulesChart, BankerTableMatchesTheChartCellByCell) {
    const ChartGrid grid = chart_grid(ChartMode::BankerDrew);
    // A wrong size ends the test here, before the loops index cells that may not exist.
    ASSERT_EQ(grid.rows, 8);
    ASSERT_EQ(grid.columns, 11);
    EXPECT_STREQ(grid.cell(0, 0), "Banker Count\\Player Drew");
    for (int value = 1; value <= 10; ++value)
        EXPECT_EQ(grid.cell(0, value), number_text(value)) << "column " << value;
    for (int banker = 0; banker <= 6; ++banker) {
        EXPECT_EQ(grid.cell(banker + 1, 0), number_text(banker)) << "row " << banker + 1;
        for (int value = 1; value <= 10; ++value) {
            const std::string cell = grid.cell(banker + 1, value);
            // The comparison below asks just whether the cell says draw, so a misspelt or empty
            // cell would pass as a stand without this check.
            ASSERT_TRUE(cell == kChartDraw || cell == kChartStand) << cell;
            EXPECT_EQ(banker_draws(banker, value), cell == kChartDraw)
                << "banker " << banker << ", third card " << value;
        }
    }
    // The chart has no row for 7 and up: the banker stands there whatever the player drew.
    for (int banker = 7; banker <= 9; ++banker)
        for (int value = 1; value <= 10; ++value)
            EXPECT_FALSE(banker_draws(banker, value)) << "banker " << banker << ", " << value;
}

// Both modes have one row per count from 0 to 7 below the header, so they share the loop and the
// case carries its decision function as a pointer. The row is the count plus 1: a total of 5 is
// read from row 6.
TEST(RulesChart, TwoCardRulesMatchTheirGrids) {
    struct Case {
        ChartMode mode;
        const char* header;
        bool (*draws)(int);
    } cases[] = {{ChartMode::Player, "Player Count", player_draws},
                 {ChartMode::BankerStood, "Banker Count", banker_draws_player_stood}};
    for (const auto& c : cases) {
        const ChartGrid grid = chart_grid(c.mode);
        ASSERT_EQ(grid.rows, 9);
        ASSERT_EQ(grid.columns, 2);
        EXPECT_STREQ(grid.cell(0, 0), c.header);
        EXPECT_STREQ(grid.cell(0, 1), "Action");
        for (int total = 0; total <= 7; ++total) {
            EXPECT_EQ(grid.cell(total + 1, 0), number_text(total));
            EXPECT_STREQ(grid.cell(total + 1, 1), c.draws(total) ? "Draw 1 Card" : "Stand")
                << c.header << " " << total;
        }
    }
}

// Compared by content, since the returned pointers need not equal those of the literals.
TEST(RulesChart, Titles) {
    EXPECT_STREQ(chart_title(ChartMode::Player), "Player Rules for Baccarat");
    EXPECT_STREQ(chart_title(ChartMode::BankerStood), "Banker Rules for Baccarat, Player Stood");
    EXPECT_STREQ(chart_title(ChartMode::BankerDrew),
                 "Banker Rules for Baccarat, Player Drew A Card");
}

TEST(Settle, ResultsTextsCuesAndPayments) {
    // A default Money is zero and serves both as no wager and as no payment.
    const Money none;
    // The hands list the banker's card count and total, then the player's; the wagers list player,
    // banker, tie. So {2, 9, 2, 8} is a two-card 9 for the banker against a two-card 8 for the
    // player.
    struct Case {
        const char* what;
        CoupHands hands;
        Wagers wagers;
        Winner winner;
        const char* cue;
        const char* text;
        // The capitals are part of the expectation: a banker win gives bigCheer or Ooh, a player
        // win bigcheer or ooh. A result on which nothing was wagered gives ahh.
        const char* sound;
        // Includes the returned stake. A banker win gives 1.95 times the wager: 25.00 becomes
        // 48.75, and 12.50 becomes 24.375, which has a fraction of a cent and is therefore written
        // in units of a ten-thousandth of a dollar, 243750. A player win gives 2 times the wager
        // and a tie 10 times.
        Money payment;
    } cases[] = {
        {"banker natural 9 over 8, banker wager 25",
         {2, 9, 2, 8},
         {none, Money::dollars(25), none},
         Winner::Banker,
         "bac2",
         "Banker Wins with a\nNatural 9!",
         "bigCheer",
         Money::cents(4875)},
        {"banker 9 of three cards over 7",
         {3, 9, 2, 7},
         {none, Money::dollars(10), none},
         Winner::Banker,
         "bac3",
         "Banker Wins\n 9 Over 7",
         "Ooh",
         Money::cents(1950)},
        {"banker wins, only the player wagered",
         {2, 6, 3, 2},
         {Money::dollars(50), none, none},
         Winner::Banker,
         "bac3",
         "Banker Wins\n 6 Over 2",
         "ahh",
         none},
        {"banker wins a typed 12.5",
         {2, 7, 2, 6},
         {none, Money::cents(1250), none},
         Winner::Banker,
         "bac3",
         "Banker Wins\n 7 Over 6",
         "Ooh",
         Money::from_units(243750)},
        {"banker wins 1 cent",
         {2, 7, 2, 6},
         {none, Money::cents(1), none},
         Winner::Banker,
         "bac3",
         "Banker Wins\n 7 Over 6",
         "Ooh",
         Money::from_units(195)},
        {"player natural 9 over 8",
         {2, 8, 2, 9},
         {Money::dollars(10), none, none},
         Winner::Player,
         "bac4",
         "Player Wins with a Natural 9!",
         "bigcheer",
         Money::dollars(20)},
        {"player 9 of three cards over 7",
         {2, 7, 3, 9},
         {Money::dollars(25), none, none},
         Winner::Player,
         "bac5",
         "Player Wins 9 Over 7",
         "ooh",
         Money::dollars(50)},
        {"player wins, only the banker wagered",
         {3, 0, 2, 6},
         {none, Money::dollars(25), none},
         Winner::Player,
         "bac5",
         "Player Wins 6 Over 0",
         "ahh",
         none},
        {"tie, wagers on player and banker only",
         {2, 6, 2, 6},
         {Money::dollars(10), Money::dollars(25), none},
         Winner::Tie,
         "bac1",
         "A tie! 6 to 6!",
         "ahh",
         none},
        {"tie 10 wins",
         {3, 0, 3, 0},
         {none, none, Money::dollars(10)},
         Winner::Tie,
         "bac1",
         "A tie! 0 to 0!",
         "bigcheer",
         Money::dollars(100)},
        {"tie of naturals",
         {2, 8, 2, 8},
         {none, none, Money::cents(1250)},
         Winner::Tie,
         "bac1",
         "A tie! 8 to 8!",
         "bigcheer",
         Money::dollars(125)},
    };
    for (const auto& c : cases) {
        const Settlement s = settle(c.hands, c.wagers);
        EXPECT_EQ(s.winner, c.winner) << c.what;
        EXPECT_EQ(s.pending_cue, c.cue) << c.what;
        EXPECT_EQ(s.text, c.text) << c.what;
        EXPECT_EQ(s.sound, c.sound) << c.what;
        EXPECT_EQ(s.payment, c.payment) << c.what << ": " << s.payment.to_text();
        // The tie is the one result that pays before its sound, whether or not there is something
        // to pay.
        EXPECT_EQ(s.pay_before_sound, c.winner == Winner::Tie) << c.what;
    }
}

// A negative wager on the winning result pays zero; it does not take money away either. The sound
// depends on the result: a banker win still reacts to the wager, while a tie treats it like no
// wager.
TEST(Settle, NegativeWagersAreNeverPaid) {
    const Money minus = -Money::dollars(10);
    const Settlement banker = settle({2, 7, 2, 6}, {Money(), minus, Money()});
    EXPECT_TRUE(banker.payment.is_zero());
    EXPECT_EQ(banker.sound, "Ooh"); // a wager that is not 0 still cheers or sighs
    const Settlement tie = settle({2, 6, 2, 6}, {Money(), Money(), minus});
    EXPECT_TRUE(tie.payment.is_zero());
    EXPECT_EQ(tie.sound, "ahh");
}

} // namespace
} // namespace jkv::baccarat
