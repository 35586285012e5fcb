// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/poker_round.h"

#include "support/cards.h"
#include "support/fake_random.h"
#include "support/refused_commands.h"

#include "support/round_money.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace jkv::poker {
namespace {

using jkv::testing::cards;
using Phase = PokerRound::Phase;

// A round with scripted draws.
struct Machine {
    // The round is built on the random source and the money, so both are declared before it: they
    // are then constructed first and destroyed last.
    jkv::testing::FakeRandom random;
    testing::RoundMoney money;
    PokerRound round{random, money.bankroll, money.record};

    void deal(const std::string& five, Money stake = Money::dollars(10)) {
        // A stake of zero leaves out the wager, so the deal relies on one placed before.
        if (stake > Money()) {
            ASSERT_TRUE(round.wager(stake));
        }
        // Scripted before the deal, which takes its cards from the random source.
        random.push_cards(cards(five));
        ASSERT_TRUE(round.deal());
    }
};

// Picks the events of one type, in the order they happened. Taking events from a round empties its
// list, so a test that looks for several types keeps the vector and filters it more than once.
template <class E> std::vector<E> events_of(const std::vector<PokerEvent>& events) {
    std::vector<E> found;
    for (const PokerEvent& e : events)
        if (const E* x = std::get_if<E>(&e))
            found.push_back(*x);
    return found;
}

// Inherits the machine so that tests can name round and random directly. Tests that loop over
// cases build a new Machine for each one instead.
struct PokerRoundTest : ::testing::Test, Machine {};

TEST_F(PokerRoundTest, WholeHandsAreRankedAndPaid) {
    struct Case {
        const char* dealt;
        // Listed from left to right, the order in which the replacements come; drawn gives their
        // cards in the same order.
        std::vector<int> marked; // places to draw
        const char* drawn;
        Money stake;
        const char* final_cards;
        std::string announcement, closing_cue;
        int row; // payoff row, 0 for a losing hand
        // Five times the usual eight-five table: two pair pays 2, so 10 dollars win 10 x 2 x 5 =
        // 100. The flush on 12.50 gives 12.50 x 5 x 5 = 312.50, which shows that cents are kept.
        Money win;
    };
    const Case cases[] = {
        {"Ah Kd 7c 7s 2h",
         {2, 4},
         "7d Ks",
         Money::dollars(10),
         "Ah Kd 7d 7s Ks",
         "Two Pair. You Win 100 Dollars!",
         "ooh",
         27,
         Money::dollars(100)},
        {"Th Jh Qh Kh Ah",
         {},
         "",
         Money::dollars(10),
         "Th Jh Qh Kh Ah",
         "Royal Straight Flush!!! You Win 40000 Dollars!",
         "bigcheer",
         20,
         Money::dollars(40000)},
        {"Jc 3d Jh 8s 2h",
         {},
         "",
         Money::dollars(25),
         "Jc 3d Jh 8s 2h",
         "Pair of Jacks. You Win 125 Dollars!",
         "ooh",
         28,
         Money::dollars(125)},
        {"Qh Qd 4c 9s 2h",
         {2, 3, 4},
         "Qc 9d 9h",
         Money::dollars(50),
         "Qh Qd Qc 9d 9h",
         "Full House! You Win 2000 Dollars!",
         "bigcheer",
         23,
         Money::dollars(2000)},
        {"Tc Td 2h 7s 9d",
         {0},
         "3c",
         Money::dollars(10),
         "3c Td 2h 7s 9d",
         "Not a Winning Hand",
         "Ahh",
         0,
         Money()},
        {"2h 9h Kh 5h Jh",
         {},
         "",
         Money::cents(1250),
         "2h 9h Kh 5h Jh",
         "Flush of Hearts. You Win 312.5 Dollars!",
         "ooh",
         24,
         Money::cents(31250)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dealt);
        // A new machine for each case, so that no marks, cards or money carry over.
        Machine m;
        m.deal(c.dealt, c.stake);
        const auto dealt = events_of<CardDealt>(m.round.take_events());
        ASSERT_EQ(dealt.size(), 5u);
        for (int place = 0; place < kPlaces; ++place) {
            EXPECT_EQ(dealt[place].place, place);
            // The first scripted card goes to place 0, and so on to the right.
            EXPECT_EQ(dealt[place].code, cards(c.dealt)[place]);
            EXPECT_FALSE(dealt[place].drawn);
        }
        // A fresh hand holds every card, so one toggle marks a place to draw.
        for (int place : c.marked)
            ASSERT_TRUE(m.round.toggle_hold(place));
        m.random.push_cards(cards(c.drawn));
        const int draws_before = m.random.draws;
        ASSERT_TRUE(m.round.draw());
        // One random value for each marked place. This count holds because none of the scripted
        // replacements repeats a card already out.
        EXPECT_EQ(m.random.draws - draws_before, static_cast<int>(c.marked.size()));
        const auto events = m.round.take_events();
        const auto replaced = events_of<CardDealt>(events);
        // Held cards raise no event, so a hand that stands pat gives an empty list.
        ASSERT_EQ(replaced.size(), c.marked.size());
        for (std::size_t i = 0; i < replaced.size(); ++i) {
            EXPECT_EQ(replaced[i].place, c.marked[i]);
            EXPECT_TRUE(replaced[i].drawn);
        }
        const std::vector<int> final_codes = cards(c.final_cards);
        EXPECT_TRUE(std::equal(final_codes.begin(), final_codes.end(), m.round.codes().begin()));
        const auto ranked = events_of<HandRanked>(events);
        ASSERT_EQ(ranked.size(), 1u);
        EXPECT_EQ(ranked[0].announcement, c.announcement);
        EXPECT_EQ(ranked[0].closing_cue, c.closing_cue);
        // A losing hand has no payoff, which the table writes as row 0.
        EXPECT_EQ(ranked[0].payoff ? ranked[0].payoff->row : 0, c.row);
        EXPECT_EQ(ranked[0].win, c.win);
        // The draw ranks the hand and names the win, but no money moves until settle().
        EXPECT_EQ(m.round.phase(), Phase::Ranked);

        ASSERT_TRUE(m.round.settle());
        const auto settled = m.round.take_events();
        const auto paid = events_of<Paid>(settled);
        // A losing hand raises no Paid event, yet it is still recorded as settled below.
        ASSERT_EQ(paid.size(), c.win.is_zero() ? 0u : 1u);
        if (!paid.empty()) {
            EXPECT_EQ(paid[0].amount, c.win);
        }
        const auto record = events_of<RoundSettled>(settled);
        ASSERT_EQ(record.size(), 1u);
        EXPECT_EQ(record[0].wager, c.stake);
        EXPECT_EQ(record[0].paid_back, c.win);
        EXPECT_TRUE(record[0].played_out);
        EXPECT_FALSE(record[0].outcome.empty());
        EXPECT_EQ(m.round.phase(), Phase::Paid);
    }
}

// What each command does in each state: accepted or refused, and a refusal changes nothing.
TEST_F(PokerRoundTest, CommandsAreRefusedOutsideTheirState) {
    // The values are indexes into the commands list below, so both must keep the same order.
    enum Command { Wager, WagerZero, Deal, Toggle, ToggleOutside, Draw, Settle, Abandon, NewHand };
    // The cards a deal or a draw takes, scripted before either.
    const auto script = [](Machine& m) { m.random.push_cards(cards("3c 4c 5c 6c 8d")); };
    const std::vector<jkv::testing::RoundCommand<Machine>> commands = {
        {"wager", [](Machine& m) { return m.round.wager(Money::dollars(5)); }},
        {"wager 0", [](Machine& m) { return m.round.wager(Money()); }},
        {"deal",
         [&](Machine& m) {
             // Scripted again for each attempt; where the deal is refused these cards simply stay
             // unused.
             script(m);
             return m.round.deal();
         }},
        {"toggle", [](Machine& m) { return m.round.toggle_hold(0); }},
        {"toggle place 5",
         [](Machine& m) { return m.round.toggle_hold(5) || m.round.toggle_hold(-1); }},
        {"draw",
         [&](Machine& m) {
             // Nothing is marked in the dealt state, so this tests a draw that holds all five
             // cards.
             script(m);
             return m.round.draw();
         }},
        {"settle", [](Machine& m) { return m.round.settle(); }},
        {"abandon", [](Machine& m) { return m.round.abandon(); }},
        {"new hand", [](Machine& m) { return m.round.new_hand(); }},
    };
    // Each state has a name, the steps that reach it and the commands it accepts; the others must
    // be refused. A wager of zero and a toggle outside the five places appear in no list, and a
    // ranked hand refuses a new one until it is settled or abandoned.
    const std::vector<jkv::testing::RoundState<Machine>> states = {
        {"no wager", [](Machine&) {}, {Wager, Toggle, NewHand}},
        {"wager placed",
         [](Machine& m) { m.round.wager(Money::dollars(10)); },
         {Wager, Deal, Toggle, NewHand}},
        {"dealt", [](Machine& m) { m.deal("Ah Kd 7c 7s 2h"); }, {Toggle, Draw, NewHand}},
        {"ranked",
         [](Machine& m) {
             m.deal("Ah Kd 7c 7s 2h");
             m.round.draw();
         },
         {Toggle, Settle, Abandon}},
        {"paid",
         [](Machine& m) {
             m.deal("Ah Kd 7c 7s 2h");
             m.round.draw();
             m.round.settle();
         },
         {Toggle, NewHand}},
    };
    jkv::testing::check_commands_by_state<Machine>(commands, states, [](Machine& m) {
        // What a refused command must leave alone: the phase, the stake, the cards and the size of
        // the deck.
        return std::tuple(m.round.phase(), m.round.stake(), m.round.codes(),
                          m.round.deck().cards_left());
    });
}

TEST_F(PokerRoundTest, AMarkBetweenHandsCarriesIntoTheNextHand) {
    // Marked before there is a wager or a card, so the mark has to survive the deal.
    ASSERT_TRUE(round.toggle_hold(1));
    auto marks = events_of<MarkChanged>(round.take_events());
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_TRUE(marks[0].to_draw);
    // There is no card at that place yet.
    EXPECT_FALSE(marks[0].card_out);
    deal("Ah Kd 7c 7s 2h");
    EXPECT_TRUE(round.marked_to_draw(1));
    // One card is enough, since place 1 is the only one marked.
    random.push_cards(cards("Qs"));
    round.draw();
    EXPECT_EQ(round.code_at(1), jkv::testing::card("Qs"));
    round.settle();
    // After a dealt hand every mark is back to hold; between hands a mark stays.
    round.toggle_hold(3);
    // This call ends a dealt hand, so it resets both the mark carried in and the one made after
    // payment.
    ASSERT_TRUE(round.new_hand());
    EXPECT_FALSE(round.marked_to_draw(1));
    EXPECT_FALSE(round.marked_to_draw(3));
    // An empty place reads as -1.
    EXPECT_EQ(round.code_at(0), -1);
    round.toggle_hold(4);
    // No hand was dealt since the last clearing, so this call keeps the mark.
    ASSERT_TRUE(round.new_hand());
    EXPECT_TRUE(round.marked_to_draw(4));
}

TEST_F(PokerRoundTest, ADrawNeverBringsBackADiscardedCard) {
    deal("Ah Kd 7c 7s 2h");
    round.toggle_hold(0);
    // The first draw of the scripted values hits the discarded ace: the deck draws again.
    random.push_cards(cards("Ah 9c"));
    round.draw();
    EXPECT_EQ(round.code_at(0), jkv::testing::card("9c"));
    // Five cards dealt and one replacement: the rejected repeat of the ace does not count, which
    // leaves 46.
    EXPECT_EQ(round.deck().cards_left(), 52 - 6);
    round.settle();
    round.new_hand();
    // The next hand starts from a full deck again.
    EXPECT_EQ(round.deck().cards_left(), 52);
}

TEST_F(PokerRoundTest, NewHandClearsTheStakeWithoutRefund) {
    struct Case {
        const char* when;
        std::function<void(Machine&)> reach;
        // True if a dealt hand is given up, not just a wager.
        bool forfeited_hand;
    };
    const Case cases[] = {
        {"wager placed", [](Machine& m) { m.round.wager(Money::dollars(500)); }, false},
        {"hand dealt", [](Machine& m) { m.deal("Ah Kd 7c 7s 2h", Money::dollars(500)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        Machine m;
        c.reach(m);
        // Throws away the events of the setup, so that those below come from new_hand alone.
        m.round.take_events();
        ASSERT_TRUE(m.round.new_hand());
        const auto events = m.round.take_events();
        EXPECT_TRUE(events_of<Paid>(events).empty());
        const auto record = events_of<RoundSettled>(events);
        // Giving up a dealt hand leaves a record with nothing paid back; a wager without cards
        // goes unrecorded.
        ASSERT_EQ(record.size(), c.forfeited_hand ? 1u : 0u);
        if (!record.empty()) {
            EXPECT_FALSE(record[0].played_out);
            EXPECT_EQ(record[0].paid_back, Money());
        }
        // Cards have to be cleared away only if some were dealt.
        EXPECT_EQ(events_of<HandCleared>(events).size(), c.forfeited_hand ? 1u : 0u);
        EXPECT_EQ(m.round.stake(), Money());
        EXPECT_FALSE(m.round.can_deal());
        EXPECT_FALSE(m.round.hand_in_play());
    }
}

TEST(PokerRoundTakeBack, OnlyBeforeTheDealAndThenNoDealUntilTheNextWager) {
    Machine m;
    // Without a wager there is nothing to take back.
    EXPECT_FALSE(m.round.take_back());
    ASSERT_TRUE(m.round.wager(Money::dollars(10)));
    m.round.take_events();
    ASSERT_TRUE(m.round.take_back());
    EXPECT_EQ(m.round.stake(), Money());
    EXPECT_FALSE(m.round.can_deal());
    const auto events = m.round.take_events();
    // Exactly two events, in order: the stake drops to zero, then the money is paid back.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::get<StakeChanged>(events[0]).stake, Money());
    // The stake goes back whole into the bankroll it came from.
    EXPECT_EQ(std::get<Paid>(events[1]),
              (Paid{Money::dollars(10), Money(), Money::dollars(10000)}));
    EXPECT_EQ(m.money.bankroll.balance(), Money::dollars(10000));

    // A second machine shows the other side: once cards are out the stake is committed, and a
    // refused call leaves it in place.
    Machine dealt;
    dealt.deal("Ah Kd 7c 7s 2h");
    EXPECT_FALSE(dealt.round.take_back());
    EXPECT_EQ(dealt.round.stake(), Money::dollars(10));
}

TEST_F(PokerRoundTest, ARankedHandAbandonedIsPaidOnce) {
    // Two pair as dealt, so the draw changes no card and the win is 10 x 2 x 5 = 100 dollars.
    deal("Ac Kd Kh 7s 7d");
    round.draw();
    // Dropped so that the payment found below can come only from abandon().
    round.take_events();
    // Abandoning a ranked hand still pays its win, but the record says it was not played out.
    ASSERT_TRUE(round.abandon());
    const auto events = round.take_events();
    const auto paid = events_of<Paid>(events);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].amount, Money::dollars(100));
    const auto record = events_of<RoundSettled>(events);
    ASSERT_EQ(record.size(), 1u);
    EXPECT_FALSE(record[0].played_out);
    // The money has gone out, so settling or abandoning again must be refused or the win would be
    // paid twice.
    EXPECT_FALSE(round.settle());
    EXPECT_FALSE(round.abandon());
    ASSERT_TRUE(round.new_hand());
    // Clearing the machine afterwards pays nothing more.
    EXPECT_TRUE(events_of<Paid>(round.take_events()).empty());
}

} // namespace
} // namespace jkv::poker
