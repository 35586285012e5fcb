// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games at each table in virtual time, then the history's rows read back.
#include "baccarat/baccarat_window.h"
#include "blackjack/blackjack_window.h"
#include "history/recorder.h"
#include "poker/poker_window.h"
#include "roulette/bet_menu.h"
#include "roulette/history_board.h"
#include "roulette/roulette_window.h"
#include "shell/message.h"
#include "shell/shared_state.h"
#include "slots/slot_machine_window.h"
#include "support/cards.h"
#include "support/find.h"
#include "support/printing.h"
#include "support/table_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace jkv::history {
namespace {

using jkv::testing::cards;
using jkv::testing::TableFixture;

// Plays rounds at the roulette, slot, poker, baccarat and blackjack tables with scripted luck and
// compares the stored rows with amounts worked out by hand. A test first queues the draws, cards
// and prompt answers in the fixture, then triggers the action that uses them, then calls finish so
// that the round has ended before anything is checked. The rounds go through the shared recorder,
// and recorded() brings them back as plain records. The expected amounts are built with usd and
// start from a bankroll of 10000 dollars.
Money usd(std::int64_t d) {
    return Money::dollars(d);
}

// Drops what StoredRound adds, leaving records that can be compared field by field. The tests take
// the database's order as the order of play, and their exact row counts hold only if no rounds are
// left over from another test.
std::vector<RoundRecord> recorded() {
    std::vector<RoundRecord> out;
    for (const StoredRound& r : recorder().database().rounds())
        out.push_back(r.record);
    return out;
}

using testing::find;

// Ends the running step, letting messages close on their timers.
template <class W> void finish(TableFixture<W>& fx) {
    // Both conditions are needed: a step can still be running with no message on screen. A failed
    // ASSERT leaves this helper, not the test that called it, so the test goes on to its own
    // checks.
    ASSERT_TRUE(fx.clock.run_until(
        [&] { return !jkv::message_window_open() && !fx.window->step_running(); }));
}

// Two spins: the first has two wagers of which one wins, the second a lone wager on the double
// zero.
TEST(TableRecording, RouletteSpinsWithEveryWagerAndTheNumberDrawn) {
    TableFixture<roulette::RouletteWindow> fx;
    auto& w = *fx.window;
    auto* bets = find<roulette::BetMenu>(&w, "M_Bet");
    auto* spin = find<QAction>(&w, "M_Spin");
    bets->item_for(17)->trigger();
    bets->item_for(roulette::kRedSpot)->trigger();
    // The draws are queued before the trigger, because the spin it starts is what uses them.
    fx.random.push_upto(3, 0);
    fx.random.push_spin(17);
    spin->trigger();
    finish(fx);
    // The double zero has two codes: the bet menu knows it as 100, the wheel as 38. The stored row
    // must show "00" for both.
    bets->item_for(100)->trigger();
    fx.random.push_upto(3, 0);
    fx.random.push_spin(38);
    spin->trigger();
    finish(fx);

    const std::vector<RoundRecord> rows = recorded();
    // Fatal on purpose, since the lines below index the rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].table, "form50");
    // Wagers are stored in the order they were placed, and an outside bet is written out as the
    // numbers it covers. 17 is not among the eighteen red ones, so that wager loses.
    EXPECT_EQ(rows[0].wagers, (std::vector<WagerRecord>{{"Straight", "17", usd(50)},
                                                        {"Red",
                                                         "1 3 5 7 9 12 14 16 18 19 21 23 25 27 "
                                                         "30 32 34 36",
                                                         usd(50)}}));
    EXPECT_EQ(rows[0].result, "17");
    EXPECT_EQ(rows[0].outcome, "17 black");
    // The paid amount includes the winning stake: 50 at 35 to 1 is 1750, plus the 50 itself, makes
    // 1800.
    EXPECT_EQ(rows[0].paid, usd(36 * 50));
    // Both stakes of 50 leave the bankroll before the 1800 comes in, giving 11700.
    EXPECT_EQ(rows[0].bankroll_after, usd(10000 - 100 + 1800));
    EXPECT_TRUE(rows[0].time.isValid());
    EXPECT_EQ(rows[1].wagers, (std::vector<WagerRecord>{{"Straight", "00", usd(50)}}));
    EXPECT_EQ(rows[1].result, "00");
    EXPECT_EQ(rows[1].outcome, "00 green");
    EXPECT_EQ(rows[1].paid, usd(1800));
    // This is the last round, so its stored balance must equal the live one: 11700 - 50 + 1800 =
    // 13450.
    EXPECT_EQ(rows[1].bankroll_after, fx.player.bankroll.balance());

    // The board shows them newest first, and a table opened later reads them back.
    EXPECT_EQ(w.history_board().codes(), (std::deque<int>{38, 17}));
    auto* again = new roulette::RouletteWindow(fx.player);
    // Read once its first frame is on the screen, not while it is built.
    EXPECT_TRUE(again->history_board().codes().empty());
    again->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again));
    // The window being exposed does not yet mean that the history was read, so the board is polled
    // for up to five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !again->history_board().codes().empty(); }, 5000));
    EXPECT_EQ(again->history_board().codes(), (std::deque<int>{38, 17}));
    EXPECT_EQ(again->history_board().accessibleName(), "Last numbers: 00 green, 17 black");
}

TEST(TableRecording, RouletteBoardKeepsTheLastFourteenNewestFirst) {
    TableFixture<roulette::RouletteWindow> fx;
    auto* bets = find<roulette::BetMenu>(fx.window, "M_Bet");
    std::deque<int> expected;
    for (int k = 0; k < roulette::HistoryBoard::kShown + 3; ++k) {
        // The codes stay within 1 to 38: k = 0 gives 1, k = 37 gives 38 and k = 38 would start
        // again at 1. Neighbouring spins therefore differ, and a board in the wrong order is
        // noticed.
        const int code = k % 38 + 1;
        bets->item_for(1)->trigger();
        fx.random.push_upto(3, 0);
        fx.random.push_spin(code);
        find<QAction>(fx.window, "M_Spin")->trigger();
        finish(fx);
        expected.push_front(code);
    }
    // The newest code is at the front, so shrinking the deque cuts the three oldest from its back.
    expected.resize(roulette::HistoryBoard::kShown);
    EXPECT_EQ(fx.window->history_board().codes(), expected);
    // The limit belongs to the board alone; the database still holds the three rounds that dropped
    // off it.
    EXPECT_EQ(recorder().database().rounds().size(), roulette::HistoryBoard::kShown + 3u);
}

TEST(TableRecording, SlotMachinePullsWinningAndLosing) {
    TableFixture<slot_machine::SlotMachineWindow> fx;
    auto& w = *fx.window;
    // The same draws the machine's own tests use: outcome 20 (second draw 1) pays 200 on 25,
    // outcome 76 is a row of lemons.
    fx.prompts.answer(QStringLiteral("25"));
    find<QPushButton>(&w, "c_bet")->click();
    fx.random.push_upto(slot_machine::kOutcomeDraw, 20);
    // A range of zero means that the outcome has no second draw, and then none is queued.
    if (const int n = slot_machine::second_draw_range(20))
        fx.random.push_upto(n, 0);
    for (int d : {0, 2, 5})
        fx.random.push_upto(5, d);
    find<QPushButton>(&w, "c_pull")->click();
    finish(fx);
    // The answer must be waiting before c_bet is clicked, because the click is what asks for the
    // amount.
    fx.prompts.answer(QStringLiteral("10"));
    find<QPushButton>(&w, "c_bet")->click();
    fx.random.push_upto(slot_machine::kOutcomeDraw, 76);
    for (int d : {0, 2, 5})
        fx.random.push_upto(5, d);
    find<QPushButton>(&w, "c_pull")->click();
    finish(fx);

    const std::vector<RoundRecord> rows = recorded();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].table, "form10");
    EXPECT_EQ(rows[0].wagers, (std::vector<WagerRecord>{{"Pull", "", usd(25)}}));
    EXPECT_EQ(rows[0].paid, usd(200));
    EXPECT_NE(rows[0].result, "No win");
    // 10000 less the stake of 25 plus 200 paid is 10175; the next row goes on from there to 10165.
    EXPECT_EQ(rows[0].bankroll_after, usd(10000 - 25 + 200));
    EXPECT_EQ(rows[1].wagers, (std::vector<WagerRecord>{{"Pull", "", usd(10)}}));
    // A lost pull is stored as well, with nothing paid.
    EXPECT_EQ(rows[1].paid, Money());
    EXPECT_EQ(rows[1].result, "No win");
    EXPECT_EQ(rows[1].outcome, "Lemon, Lemon, Lemon");
    EXPECT_EQ(rows[1].bankroll_after, usd(10000 - 25 + 200 - 10));
}

TEST(TableRecording, PokerHandsWithTheirFinalCards) {
    TableFixture<poker::PokerWindow> fx;
    auto& w = *fx.window;
    // No cards are queued for the draw, so the five dealt are also the final hand that the row
    // lists.
    auto hand = [&](const char* wager, const char* dealt) {
        fx.prompts.answer(QString::fromLatin1(wager));
        find<QAction>(&w, "M_Bet")->trigger();
        fx.random.push_cards(cards(dealt));
        w.deal_hand();
        w.draw_and_evaluate();
        finish(fx);
    };
    hand("10", "Ac Kd Kh 7s 7d");
    hand("5", "2c 5d 9h Js 3d");

    const std::vector<RoundRecord> rows = recorded();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].table, "form30");
    EXPECT_EQ(rows[0].wagers, (std::vector<WagerRecord>{{"Draw poker", "", usd(10)}}));
    EXPECT_EQ(rows[0].result, "Two Pair");
    EXPECT_EQ(rows[0].outcome, "Two Pair: AC KD KH 7S 7D");
    EXPECT_EQ(rows[0].paid, usd(100));
    // The stake of 10 goes out and 100 comes in: 10000 - 10 + 100 = 10090. The losing hand then
    // takes 5, leaving 10085.
    EXPECT_EQ(rows[0].bankroll_after, usd(10090));
    EXPECT_EQ(rows[1].result, "Not a Winning Hand");
    EXPECT_EQ(rows[1].paid, Money());
    EXPECT_EQ(rows[1].bankroll_after, usd(10085));
}

TEST(TableRecording, BaccaratCoupsWithEveryArea) {
    TableFixture<baccarat::BaccaratWindow> fx;
    auto& w = *fx.window;
    // Places each wager through its own button and prompt before the deal, so one coup can carry
    // several.
    auto coup = [&](std::vector<std::pair<const char*, const char*>> wagers, const char* dealt) {
        for (const auto& [button, amount] : wagers) {
            fx.prompts.answer(QString::fromLatin1(amount));
            find<QPushButton>(&w, button)->click();
        }
        fx.random.push_cards(cards(dealt));
        find<QPushButton>(&w, "C_deal")->click();
        finish(fx);
    };
    // The cards go out in turn, Player first: 3 and 5 make 8, 9 and a king make 9. The Banker wins
    // with no third card.
    coup({{"c_bet_player", "10"}, {"C_bet_banker", "25"}}, "3c 9c 5c Kc");
    coup({{"C_bet_Tie", "10"}}, "6c 6d Kc Kd");

    const std::vector<RoundRecord> rows = recorded();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].table, "form40");
    EXPECT_EQ(rows[0].wagers,
              (std::vector<WagerRecord>{{"Bet", "Player", usd(10)}, {"Bet", "Banker", usd(25)}}));
    EXPECT_EQ(rows[0].result, "Banker");
    EXPECT_EQ(rows[0].outcome, "Banker; Player 8: 3C 5C; Banker 9: 9C KC");
    // The Banker's 25 comes back with 25 less five per cent, 23.75, together 48.75. The 10 on the
    // Player is lost.
    EXPECT_EQ(rows[0].paid, Money::cents(4875));
    EXPECT_EQ(rows[0].bankroll_after, usd(10000 - 35) + Money::cents(4875));
    EXPECT_EQ(rows[1].wagers, (std::vector<WagerRecord>{{"Bet", "Tie", usd(10)}}));
    EXPECT_EQ(rows[1].result, "Tie");
    // Sixes with kings make 6 against 6, a tie, and the bankroll goes from 10013.75 to 10103.75.
    EXPECT_EQ(rows[1].paid, usd(100));
    EXPECT_EQ(rows[1].bankroll_after, fx.player.bankroll.balance());
}

TEST(TableRecording, BlackjackDealsWithHandsAndInsurance) {
    TableFixture<blackjack::BlackjackWindow> fx;
    auto& w = *fx.window;
    auto deal = [&](const char* wager, const char* dealt) {
        fx.prompts.answer(QString::fromLatin1(wager));
        find<QAction>(&w, "M_Bet")->trigger();
        fx.random.push_cards(cards(dealt));
        find<QAction>(&w, "M_Deal")->trigger();
        finish(fx);
    };
    // The player stands on 12; the dealer's 16 takes the king and busts at 26.
    deal("10", "Tc Th 2c 6h Ks");
    find<QAction>(&w, "M_Stand")->trigger();
    finish(fx);
    // Answers the insurance question that the dealer's ace brings up. It is queued before the
    // deal, as the question comes while the deal is running.
    fx.prompts.answer_yes_no(true);
    // The dealer holds a king and an ace, so the round is settled within the deal and needs no
    // Stand.
    deal("25", "Tc Kh 8c Ah");

    const std::vector<RoundRecord> rows = recorded();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].table, "form1");
    EXPECT_EQ(rows[0].wagers, (std::vector<WagerRecord>{{"Hand", "1", usd(10)}}));
    EXPECT_EQ(rows[0].result, "Win");
    EXPECT_EQ(rows[0].outcome, "Hand 1: Win; Dealer: Th 6h Ks; Cards 1: Tc 2c");
    EXPECT_EQ(rows[0].paid, usd(20));
    EXPECT_EQ(rows[0].bankroll_after, usd(10010));
    // Insurance costs half the wager, 12.50 on 25, and is listed ahead of the hand.
    EXPECT_EQ(rows[1].wagers, (std::vector<WagerRecord>{{"Insurance", "", Money::cents(1250)},
                                                        {"Hand", "1", usd(25)}}));
    // The result follows the hand, not the insurance, which won; the outcome text names both.
    EXPECT_EQ(rows[1].result, "Lose");
    EXPECT_EQ(rows[1].outcome, "Insurance: Win; Hand 1: Lose; Dealer: Kh Ah; Cards 1: Tc 8c");
    EXPECT_EQ(rows[1].paid, usd(25));
    // 37.50 was staked and 25 paid, so the bankroll falls by 12.50 to 9997.50.
    EXPECT_EQ(rows[1].bankroll_after, usd(10010) - Money::cents(1250));
}

} // namespace
} // namespace jkv::history
