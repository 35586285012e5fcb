// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/controls.h"
#include "blackjack/rules.h"
#include "blackjack/strategy.h"

#include <gtest/gtest.h>
#include <vector>

namespace jkv::blackjack {
namespace {

// Checks the blackjack rules as plain values, without opening a window. The scoring, dealer,
// payout and winning-hand cases start from card values, which hand_totals turns into a low and a
// high total; that result then goes to the function under test. The remaining cases call the rules
// directly with starting totals, money, a moment of the round or a chart position. Expected
// results stand in tables that a loop walks, so a new case is usually one more row. The tests
// share no state and can run in any order.
struct ScoreCase {
    std::vector<int> values;
    int low;
    std::optional<int> high;
    std::string caption;
    int final;
};

TEST(BlackjackScoring, TotalsCaptionsAndFinalTotals) {
    // The low total counts an ace as one. The high total adds ten once, however many aces there
    // are, so {1, 1} gives 2 and 12, not 22. A hand without an ace has no high total. Captions are
    // padded to five characters, as in "7 ↔17" and "5    ".
    const std::vector<ScoreCase> cases = {
        {{1, 6}, 7, 17, "7 \u219417", 17},
        {{1, 10}, 11, 21, "21   ", 21}, // a soft 21 reads as the 21 it plays as
        {{1, 1}, 2, 12, "2 \u219412", 12},
        {{1, 1, 5}, 7, 17, "7 \u219417", 17},
        {{5, 5, 1}, 11, 21, "21   ", 21},
        {{1, 5, 5}, 11, 21, "21   ", 21},
        {{1, 1, 9}, 11, 21, "21   ", 21},
        {{1, 9}, 10, 20, "10\u219420", 20},
        {{10, 6, 1}, 17, 27, "17\u219427", 17}, // the high total is over, low counts
        {{10, 2}, 12, std::nullopt, "12   ", 12},
        {{7, 7, 7}, 21, std::nullopt, "21   ", 21},
        {{2, 3}, 5, std::nullopt, "5    ", 5},
        {{10, 10, 5}, 25, std::nullopt, "25   ", 25},
        {{}, 0, std::nullopt, "0    ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const Totals t = hand_totals(c.values);
        EXPECT_EQ(t.low, c.low);
        EXPECT_EQ(t.high, c.high);
        EXPECT_EQ(score_caption(t), c.caption);
        // The high total is the final one unless it passes 21: {1, 9} ends as 20, while {10, 6, 1}
        // falls back from 27 to 17. Without a high total the low one stands, even when it is over,
        // as 25 is.
        EXPECT_EQ(final_total(t), c.final);
    }
}

// Either total can make the 21, but a bust is judged by the low total alone. That is why {10, 10,
// 1}, with 21 and 31, has 21 and is not busted.
TEST(BlackjackScoring, TwentyOneAndBust) {
    EXPECT_TRUE(hand_totals(std::vector{1, 10}).has_21());
    EXPECT_TRUE(hand_totals(std::vector{7, 7, 7}).has_21());
    EXPECT_TRUE(hand_totals(std::vector{10, 10, 1}).has_21()); // low 21, high 31
    EXPECT_FALSE(hand_totals(std::vector{10, 10}).has_21());
    EXPECT_TRUE(hand_totals(std::vector{10, 10, 2}).busted());
    EXPECT_FALSE(hand_totals(std::vector{10, 10, 1}).busted());
}

TEST(BlackjackDealer, StartingTotalCountsEveryAceEleven) {
    EXPECT_EQ(dealer_starting_total(1, 10), 21);
    EXPECT_EQ(dealer_starting_total(10, 1), 21);
    // Here both aces count eleven, unlike in hand_totals, where the same pair is 2 or 12. The 22
    // must not pass for a blackjack, so is_dealer_blackjack has to ask for exactly 21.
    EXPECT_EQ(dealer_starting_total(1, 1), 22);
    EXPECT_EQ(dealer_starting_total(6, 1), 17);
    EXPECT_EQ(dealer_starting_total(10, 9), 19);
    EXPECT_TRUE(is_dealer_blackjack(dealer_starting_total(1, 10)));
    EXPECT_FALSE(is_dealer_blackjack(dealer_starting_total(1, 1)));
}

struct DealerCase {
    std::vector<int> values;
    // Expected from dealer_first_step. In these rows it is Stand or Draw, and a hand already over,
    // such as 26, still gives Draw.
    DealerStep first;
    // Expected from dealer_step_after_draw, which takes the same totals but can also answer Has21
    // or Bust.
    DealerStep after_draw;
};

TEST(BlackjackDealer, StandsOnEverySeventeenSoftIncluded) {
    // A total from 17 to 21, low or high, stops the dealer. For {1, 1, 5} the low 7 would draw,
    // but the high 17 stands. After a draw, Has21 needs the low total to be 21: {10, 5, 6} gets
    // it, {1, 4, 6} with 11 and 21 just stands.
    const std::vector<DealerCase> cases = {
        {{1, 6}, DealerStep::Stand, DealerStep::Stand},      // soft 17
        {{1, 1, 5}, DealerStep::Stand, DealerStep::Stand},   // low 7, high 17
        {{5, 5, 1}, DealerStep::Stand, DealerStep::Stand},   // soft 21 is a stand, not "has 21"
        {{1, 4, 6}, DealerStep::Stand, DealerStep::Stand},   // soft 21 by drawing
        {{10, 7}, DealerStep::Stand, DealerStep::Stand},     // hard 17
        {{10, 6}, DealerStep::Draw, DealerStep::Draw},       // 16 draws
        {{1, 5}, DealerStep::Draw, DealerStep::Draw},        // soft 16 draws
        {{10, 6, 1}, DealerStep::Stand, DealerStep::Stand},  // low 17
        {{10, 5, 6}, DealerStep::Stand, DealerStep::Has21},  // hard 21
        {{10, 6, 10}, DealerStep::Draw, DealerStep::Bust},   // 26
        {{1, 5, 10, 6}, DealerStep::Draw, DealerStep::Bust}, // low 22
        {{2, 3}, DealerStep::Draw, DealerStep::Draw},
    };
    for (const auto& c : cases) {
        const Totals t = hand_totals(c.values);
        SCOPED_TRACE(score_caption(t));
        EXPECT_EQ(dealer_first_step(t), c.first);
        EXPECT_EQ(dealer_step_after_draw(t), c.after_draw);
    }
}

TEST(BlackjackSettlement, ComparesFinalTotals) {
    // The dealer's total comes first and the outcome is the player's, so 20 against 19 is a loss.
    // Swapping the arguments would turn wins into losses without any compile error.
    EXPECT_EQ(compare_hands(20, 19), Outcome::Lose);
    EXPECT_EQ(compare_hands(21, 21), Outcome::Push); // no rank for a two-card 21
    EXPECT_EQ(compare_hands(17, 18), Outcome::Win);
    EXPECT_EQ(compare_hands(0, 5), Outcome::Win);
}

struct PayCase {
    std::vector<int> values;
    Money wager;
    // The whole sum handed back, stake included: a 10 dollar wager returns 20 on an even win and
    // 25 at one and a half.
    Money back;
};

TEST(BlackjackSettlement, AnyWinningTwentyOnePaysOneAndAHalf) {
    // The number of cards does not matter, so {7, 7, 7} is paid like {1, 10}. For 25 dollars the
    // return is 25 + 37.50 = 62.50, which is why some amounts are written in cents.
    const std::vector<PayCase> cases = {
        {{1, 10}, Money::dollars(10), Money::dollars(25)},
        {{7, 7, 7}, Money::dollars(10), Money::dollars(25)},
        {{1, 4, 6}, Money::dollars(25), Money::cents(6250)},
        {{10, 9}, Money::dollars(25), Money::dollars(50)},
        {{10, 10}, Money::cents(1250), Money::dollars(25)},
        {{5, 5, 1}, Money::dollars(25), Money::cents(6250)},
    };
    for (const auto& c : cases) {
        const Totals t = hand_totals(c.values);
        SCOPED_TRACE(score_caption(t));
        EXPECT_EQ(win_return(c.wager, t), c.back);
        // The rows do not name their cues; has_21 picks them. TwentyOneAndBust checks has_21 on
        // its own, so it can serve as the guide here.
        EXPECT_EQ(hand_wins(1, t).cue, t.has_21() ? "bj2" : "bj1");
        EXPECT_EQ(cue_after_win(t), t.has_21() ? "bigcheer" : "ooh");
    }
}

TEST(BlackjackSettlement, InsuranceIsHalfTheWagerAndPaysTwice) {
    EXPECT_EQ(insurance_amount(Money::dollars(25)), Money::cents(1250));
    // The return is twice the insurance bet in all: 12.50 gives 25.00, the size of the original
    // wager.
    EXPECT_EQ(insurance_return(insurance_amount(Money::dollars(25))), Money::dollars(25));
    EXPECT_EQ(insurance_amount(Money::dollars(10)), Money::dollars(5));
    // Halving must keep the cents: 12.50 becomes 6.25, with no rounding to dollars.
    EXPECT_EQ(insurance_amount(Money::cents(1250)), Money::cents(625));
}

TEST(BlackjackAnnouncements, TextsAndCues) {
    struct Row {
        Announcement a;
        std::string text, cue;
    };
    // Texts must match to the letter, doubled exclamation marks included. hand_wins takes the
    // totals as well as the hand number because its text and cue change at 21.
    const std::vector<Row> rows = {
        {insurance_offer(), "Dealer has an Ace. Do you want insurance?", "bj12"},
        {insurance_won(), "Dealer has BlackJack!!, Player Wins Insurance Bet!!", "bj5"},
        {insurance_lost(), "Dealer does not have BlackJack!!, Player Loses Insurance Bet!!", "bj6"},
        {hand_has_21(1), "Hand 1 has 21!!", "bj4"},
        {hand_busted(2), "Hand 2, You Busted!", "bj3"},
        {dealer_has_21(), "Dealer has 21!", "bj9"},
        {dealer_stands_announcement(), "Dealer Stands", "bj7"},
        {dealer_busts(), "Dealer Busts", "bj8"},
        {hand_loses(1), "Hand 1 Loses", "bj10"},
        {hand_push(2), "Hand 2 Push", "bj11"},
        {hand_wins(1, hand_totals(std::vector{10, 9})), "Hand 1 Wins!", "bj1"},
        {hand_wins(2, hand_totals(std::vector{7, 7, 7})), "Hand 2 Wins with 21!", "bj2"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.a.text, r.text);
        EXPECT_EQ(r.a.cue, r.cue);
    }
}

TEST(BlackjackControls, EnablingTable) {
    struct Row {
        Moment m;
        // In these rows pair matters just after the deal and auto_bet just once the wager is
        // placed. HandTwoBegun and DealerTurn pass true to show that it changes nothing there.
        bool pair, auto_bet;
        // One of the states is optional. In the AfterSplit row it is std::nullopt, which equals
        // neither true nor false, so an answer of false would fail the test.
        ControlStates want;
    };
    const std::vector<Row> rows = {
        {Moment::WaitingForWager,
         false,
         false,
         {true, false, false, false, false, Clickable::None}},
        {Moment::WagerPlaced, false, false, {true, true, false, false, false, Clickable::Shoe}},
        {Moment::WagerPlaced, false, true, {false, true, false, false, false, Clickable::Shoe}},
        {Moment::AfterDeal, false, false, {false, false, true, true, false, Clickable::Element22}},
        {Moment::AfterDeal, true, false, {false, false, true, true, true, Clickable::Element22}},
        {Moment::AfterHit,
         false,
         false,
         {false, false, true, false, false, Clickable::NewLastCard}},
        {Moment::AfterSplit,
         false,
         false,
         {false, false, true, std::nullopt, false, Clickable::Element22}},
        {Moment::HandTwoBegun,
         true,
         false,
         {false, false, true, true, false, Clickable::Element42}},
        {Moment::DealerTurn, true, true, {false, false, false, false, false, Clickable::None}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.m));
        EXPECT_EQ(controls_at(r.m, r.pair, r.auto_bet), r.want);
    }
}

TEST(BlackjackStrategy, ChartNamesRowsAndCaptions) {
    // The order matters: a chart's place in this list is the index the strategy functions must use
    // for it. The row counts include the heading row.
    const std::vector<std::tuple<std::string, int, std::string>> charts = {
        {"HS Hard", 7, "Strategy for Hitting or Standing on Hard Hands"},
        {"HS Soft", 4, "Strategy for Hitting or Standing on Soft Hands"},
        {"Split", 11, "Strategy for Splitting Pairs"},
        {"DD Hard", 5, "Strategy for Doubling Down on Hard Hands"},
        {"DD Soft", 9, "Strategy for Doubling Down on Soft Hands"},
    };
    // The list is indexed up to kChartCount, so it needs at least that many entries; a new chart
    // needs its row here too.
    for (int k = 0; k < kChartCount; ++k) {
        const auto& [name, rows, caption] = charts[k];
        EXPECT_EQ(chart_index(name), k);
        EXPECT_EQ(chart_name(k), name);
        EXPECT_EQ(chart_rows(k), rows);
        EXPECT_EQ(chart_caption(k), caption);
        // Row 0 holds the headings. Column c stands for the dealer's card c + 1, so column 9 is "
        // 10", and the ace comes last in column 10.
        EXPECT_EQ(chart_cell(k, 0, 0), "P / D");
        EXPECT_EQ(chart_cell(k, 0, 1), " 2");
        EXPECT_EQ(chart_cell(k, 0, 9), " 10");
        EXPECT_EQ(chart_cell(k, 0, 10), "A");
    }
    // An unknown name falls back to the first chart and gives no error.
    EXPECT_EQ(chart_index("Nothing"), 0);
}

TEST(BlackjackStrategy, Cells) {
    struct Cell {
        std::string chart;
        int row, column;
        std::string text;
    };
    // Column 0 names the player's hand and an empty text means the chart marks no play. In
    // "Split", row r is the pair of r + 1, so row 10 is " 11's", the aces. The last two rows lie
    // just outside their charts, at row 11 and column 11, and must give an empty text.
    const std::vector<Cell> cells = {
        {"HS Hard", 1, 0, " 12"}, {"HS Hard", 1, 1, "Hit"},   {"HS Hard", 1, 4, ""},
        {"HS Hard", 5, 9, ""},    {"HS Hard", 5, 8, "Hit"},   {"HS Hard", 6, 0, " 17"},
        {"HS Hard", 6, 6, ""},    {"HS Soft", 1, 0, " 17"},   {"HS Soft", 1, 10, "Hit"},
        {"HS Soft", 2, 6, ""},    {"HS Soft", 2, 7, "Hit"},   {"HS Soft", 3, 10, ""},
        {"Split", 1, 0, " 2's"},  {"Split", 10, 0, " 11's"},  {"Split", 9, 0, " 10's"},
        {"Split", 1, 6, "Split"}, {"Split", 1, 7, ""},        {"Split", 6, 3, ""},
        {"Split", 6, 4, "Split"}, {"Split", 7, 7, "Split"},   {"Split", 8, 8, "Split"},
        {"Split", 8, 9, ""},      {"Split", 10, 10, "Split"}, {"Split", 9, 1, ""},
        {"DD Hard", 1, 0, " 8"},  {"DD Hard", 3, 9, ""},      {"DD Hard", 3, 10, "DD"},
        {"DD Hard", 4, 10, "DD"}, {"DD Hard", 2, 6, ""},      {"DD Soft", 1, 0, " 13"},
        {"DD Soft", 1, 2, ""},    {"DD Soft", 1, 3, "DD"},    {"DD Soft", 5, 2, "DD"},
        {"DD Soft", 7, 3, ""},    {"DD Soft", 7, 4, "DD"},    {"DD Soft", 8, 0, " 20"},
        {"DD Soft", 8, 5, ""},    {"Split", 11, 1, ""},       {"HS Hard", 1, 11, ""},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.chart + " " + std::to_string(c.row) + "," + std::to_string(c.column));
        // Since unknown names fall back to chart 0, a misspelt name in the table would be checked
        // against "HS Hard".
        EXPECT_EQ(chart_cell(chart_index(c.chart), c.row, c.column), c.text);
    }
}

} // namespace
} // namespace jkv::blackjack
