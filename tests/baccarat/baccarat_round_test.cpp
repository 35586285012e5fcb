// SPDX-License-Identifier: GPL-3.0-or-later
#include "baccarat/baccarat_round.h"

#include "shell/random_source.h"
#include "support/cards.h"

#include "support/round_money.h"
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace jkv::baccarat {

// How the failure messages show the events.
void PrintTo(const CardDealt& e, std::ostream* os) {
    *os << "card " << e.code << " to hand " << e.hand << " at " << e.position;
}
void PrintTo(const CountShown& e, std::ostream* os) {
    *os << "count " << e.total << " of hand " << e.hand;
}
void PrintTo(const Announcement& e, std::ostream* os) {
    *os << "announce '" << e.text << "' " << e.pending_cue << " then " << e.sound;
}
void PrintTo(const StakeShown& e, std::ostream* os) {
    *os << "stake " << e.stake.to_text() << " on area " << int(e.area);
}
void PrintTo(const Charged& e, std::ostream* os) {
    *os << "charge " << e.amount.to_text() << " leaving " << e.bankroll.to_text();
}
void PrintTo(const Paid& e, std::ostream* os) {
    *os << "pay " << e.amount.to_text() << " (cut " << e.unpaid.to_text() << ") making "
        << e.bankroll.to_text();
}
// The banker's total is printed before the player's, so "settled 9-8" means banker 9, player 8.
void PrintTo(const RoundSettled& e, std::ostream* os) {
    *os << "settled " << e.banker_total << "-" << e.player_total << ":";
    for (const SettledWager& w : e.wagers)
        *os << " area " << int(w.area) << " " << w.stake.to_text() << (w.won ? " won " : " lost ")
            << w.paid_back.to_text();
}

namespace {

using jkv::testing::cards;

// Deals exactly the cards it is given, from a complete deck.
class DealingSource final : public RandomSource {
  public:
    // With no codes the script starts empty and cards are queued later through deal().
    explicit DealingSource(const std::vector<int>& codes = {}) { deal(codes); }
    void deal(const std::vector<int>& codes) {
        // Each code becomes the middle of its own share of the range 0 to 1: code 7 gives 7.5 /
        // kCardCount, which scaled back by kCardCount and truncated is 7 again, whatever the
        // rounding. New codes go behind those still waiting.
        for (int code : codes)
            script_.push_back((code + 0.5) / kCardCount);
    }
    // Counts the draw even when the script has run out. Such a draw gives 0.5 instead of failing,
    // so a test that cares must compare the events, left() or draws.
    double next() override {
        ++draws;
        if (script_.empty())
            return 0.5;
        const double r = script_.front();
        script_.pop_front();
        return r;
    }
    // Does nothing, so a reseed keeps the queued cards in place.
    void reseed() override {}
    std::size_t left() const { return script_.size(); }
    int draws = 0;

  private:
    std::deque<double> script_;
};

// A round over a source that deals the cards it is told.
struct Coup {
    // The order of the members matters: round is built from random and money, so both must be
    // declared, and thus constructed, before it.
    DealingSource random;
    testing::RoundMoney money;
    BaccaratRound round{random, money.bankroll, money.record};

    // Only queues the cards for the coming draws; round.deal() is the command that takes them.
    void deal(std::string_view names) { random.deal(cards(names)); }
};

// Inheriting from Coup lets a test name random, money and round directly. Tests that need a fresh
// round for every row build their own Coup instead.
struct RoundTest : ::testing::Test, Coup {};

// Builds the event expected for one dealt card. The inner call has to be qualified, because this
// function's own name hides the helper it uses.
CardDealt card(Hand h, int position, const char* name) {
    return {h, position, jkv::testing::card(name)};
}

// A whole coup, cards in dealing order, with the events it gives.
struct CoupCase {
    // Printed through SCOPED_TRACE, so a failure tells which coup it belongs to.
    const char* what;
    const char* cards;
    // In the order player, banker, tie: {none, twenty_five, none} is 25 on the banker.
    Wagers wagers;
    std::vector<RoundEvent> dealt;   // from deal()
    Announcement announcement;       // after the counts again
    std::vector<RoundEvent> settled; // from settle(); a payment's bankroll is filled in
};

TEST_F(RoundTest, PlaysWholeCoupsThroughItsCommands) {
    const Money none;
    const Money ten = Money::dollars(10), twenty_five = Money::dollars(25);
    // The cards alternate player, banker, player, banker, then any third cards. Amounts paid
    // include the stake: 25 on the banker returns 25 + 23.75 = 48.75, 10 on the player returns 20,
    // and 10 on the tie returns 100.
    const CoupCase cases[] = {
        {"banker natural 9 against 8; banker wager 25 gets 48.75 back",
         "3c 9c 5c Kc",
         {none, twenty_five, none},
         {card(kPlayer, 0, "3c"), card(kBanker, 0, "9c"), card(kPlayer, 1, "5c"),
          card(kBanker, 1, "Kc"), CountShown{kPlayer, 8}, CountShown{kBanker, 9}},
         {Winner::Banker, "bac2", "Banker Wins with a\nNatural 9!", "bigCheer", false},
         {Paid{Money::cents(4875), Money(), Money()},
          RoundSettled{
              Winner::Banker, 9, 8, {{Area::Banker, twenty_five, true, Money::cents(4875)}}}}},
        {"player stands on 7, banker king-five draws a four; both sides wagered",
         "7c Kc Kd 5c 4c",
         {ten, twenty_five, none},
         {card(kPlayer, 0, "7c"), card(kBanker, 0, "Kc"), card(kPlayer, 1, "Kd"),
          card(kBanker, 1, "5c"), CountShown{kPlayer, 7}, CountShown{kBanker, 5},
          card(kBanker, 2, "4c"), CountShown{kBanker, 9}},
         {Winner::Banker, "bac3", "Banker Wins\n 9 Over 7", "Ooh", false},
         {Paid{Money::cents(4875), Money(), Money()},
          RoundSettled{Winner::Banker,
                       9,
                       7,
                       {{Area::Player, ten, false, none},
                        {Area::Banker, twenty_five, true, Money::cents(4875)}}}}},
        {"player draws a king to 2, banker 3 draws a four",
         "Ac 3c Ad Kc Kd 4c",
         {ten, none, none},
         {card(kPlayer, 0, "Ac"), card(kBanker, 0, "3c"), card(kPlayer, 1, "Ad"),
          card(kBanker, 1, "Kc"), CountShown{kPlayer, 2}, CountShown{kBanker, 3},
          card(kPlayer, 2, "Kd"), CountShown{kPlayer, 2}, card(kBanker, 2, "4c"),
          CountShown{kBanker, 7}},
         {Winner::Banker, "bac3", "Banker Wins\n 7 Over 2", "ahh", false},
         {RoundSettled{Winner::Banker, 7, 2, {{Area::Player, ten, false, none}}}}},
        {"player 9 of three cards over 7 pays even money",
         "Kc 7c 5c Kd 4c",
         {ten, none, none},
         {card(kPlayer, 0, "Kc"), card(kBanker, 0, "7c"), card(kPlayer, 1, "5c"),
          card(kBanker, 1, "Kd"), CountShown{kPlayer, 5}, CountShown{kBanker, 7},
          card(kPlayer, 2, "4c"), CountShown{kPlayer, 9}},
         {Winner::Player, "bac5", "Player Wins 9 Over 7", "ooh", false},
         {Paid{Money::dollars(20), Money(), Money()},
          RoundSettled{Winner::Player, 7, 9, {{Area::Player, ten, true, Money::dollars(20)}}}}},
        {"a tie pays the tie wager alone, before its cue",
         "6c 6d Kc Kd",
         {ten, twenty_five, ten},
         {card(kPlayer, 0, "6c"), card(kBanker, 0, "6d"), card(kPlayer, 1, "Kc"),
          card(kBanker, 1, "Kd"), CountShown{kPlayer, 6}, CountShown{kBanker, 6}},
         {Winner::Tie, "bac1", "A tie! 6 to 6!", "bigcheer", true},
         {Paid{Money::dollars(100), Money(), Money()},
          RoundSettled{Winner::Tie,
                       6,
                       6,
                       {{Area::Player, ten, false, none},
                        {Area::Banker, twenty_five, false, none},
                        {Area::Tie, ten, true, Money::dollars(100)}}}}},
    };
    // All the cases run on one round and one bankroll, so the balance carries over from case to
    // case and each coup has to end with new_coup().
    for (const CoupCase& c : cases) {
        SCOPED_TRACE(c.what);
        deal(c.cards);
        // The bankroll as the wagers and the payment must leave it.
        Money bankroll = money.bankroll.balance();
        // Built in the order of kAreas, the stake before its charge. Wagers of 10 and 25 give
        // stake 10, a charge leaving the start less 10, stake 25, and a charge leaving the start
        // less 35.
        std::vector<RoundEvent> wagered;
        for (Area a : kAreas)
            if (!c.wagers.of(a).is_zero()) {
                ASSERT_TRUE(round.wager(a, c.wagers.of(a)));
                bankroll -= c.wagers.of(a);
                wagered.push_back(StakeShown{a, c.wagers.of(a)});
                wagered.push_back(Charged{c.wagers.of(a), bankroll});
            }
        // Taking the events also empties the list, so every later comparison sees just what the
        // command before it reported.
        EXPECT_EQ(round.take_events(), wagered);
        EXPECT_EQ(money.bankroll.balance(), bankroll);

        ASSERT_TRUE(round.deal());
        EXPECT_EQ(round.phase(), BaccaratRound::Phase::Dealt);
        EXPECT_EQ(round.take_events(), c.dealt);
        // An empty script shows that no expected card stayed undrawn; a card too many would show
        // up in the event comparison above.
        EXPECT_EQ(random.left(), 0u);
        EXPECT_EQ(round.deck().cards_left(),
                  52 - round.card_count(kBanker) - round.card_count(kPlayer));

        ASSERT_TRUE(round.announce());
        // The counts are reported again here with the banker first, while deal() reported the
        // player's first.
        const std::vector<RoundEvent> announced{CountShown{kBanker, round.total(kBanker)},
                                                CountShown{kPlayer, round.total(kPlayer)},
                                                c.announcement};
        EXPECT_EQ(round.take_events(), announced);

        ASSERT_TRUE(round.settle());
        EXPECT_EQ(round.phase(), BaccaratRound::Phase::Settled);
        // A copy, because the table cannot know the running balance. Only a Paid event gets it
        // filled in; a coup without one leaves bankroll as the wagers left it.
        std::vector<RoundEvent> settled = c.settled;
        for (RoundEvent& e : settled)
            if (auto* paid = std::get_if<Paid>(&e)) {
                bankroll += paid->amount;
                paid->bankroll = bankroll;
            }
        EXPECT_EQ(round.take_events(), settled);
        EXPECT_EQ(money.bankroll.balance(), bankroll);

        // Must leave nothing behind for the next case: a full deck, empty hands, no stakes and no
        // events.
        round.new_coup();
        EXPECT_EQ(round.phase(), BaccaratRound::Phase::Betting);
        EXPECT_EQ(round.deck().cards_left(), 52);
        EXPECT_EQ(round.card_count(kBanker), 0);
        EXPECT_EQ(round.card_count(kPlayer), 0);
        for (Area a : kAreas)
            EXPECT_EQ(round.stake(a), none);
        EXPECT_TRUE(round.take_events().empty());
    }
}

// The round brought to a phase: a wager of 25 on the banker, then the commands up to it.
enum class At { NoWager, Wagered, Dealt, Announced, Settled };

// Relies on the enumerators being in playing order: each comparison lets a later phase run through
// all the earlier steps. At::Announced, for example, wagers, deals and announces, but does not
// settle.
void bring_to(Coup& t, At at) {
    t.deal("3c 9c 5c Kc");
    if (at >= At::Wagered) {
        ASSERT_TRUE(t.round.wager(Area::Banker, Money::dollars(25)));
    }
    if (at >= At::Dealt) {
        ASSERT_TRUE(t.round.deal());
    }
    if (at >= At::Announced) {
        ASSERT_TRUE(t.round.announce());
    }
    if (at >= At::Settled) {
        ASSERT_TRUE(t.round.settle());
    }
    // Drops the events of the set-up, so the caller sees only those of the command it tests.
    t.round.take_events();
}

TEST_F(RoundTest, TakesEachCommandOnlyInItsPhase) {
    using Command = std::function<bool(BaccaratRound&)>;
    // Bets on the tie while bring_to() bets on the banker, so an accepted wager in phase Wagered
    // opens a second area.
    const Command wager = [](BaccaratRound& r) { return r.wager(Area::Tie, Money::dollars(10)); };
    const Command wager_0 = [](BaccaratRound& r) { return r.wager(Area::Tie, Money()); };
    const Command deal = [](BaccaratRound& r) { return r.deal(); };
    const Command announce = [](BaccaratRound& r) { return r.announce(); };
    const Command settle = [](BaccaratRound& r) { return r.settle(); };
    struct Case {
        At at;
        const char* command;
        // A reference to one of the local commands above, which therefore have to outlive the
        // table.
        const Command& run;
        bool taken;
    } cases[] = {
        {At::NoWager, "wager", wager, true},          {At::NoWager, "wager 0", wager_0, false},
        {At::NoWager, "deal", deal, false},           {At::NoWager, "announce", announce, false},
        {At::NoWager, "settle", settle, false},       {At::Wagered, "wager", wager, true},
        {At::Wagered, "wager 0", wager_0, false},     {At::Wagered, "deal", deal, true},
        {At::Wagered, "announce", announce, false},   {At::Wagered, "settle", settle, false},
        {At::Dealt, "wager", wager, false},           {At::Dealt, "deal", deal, false},
        {At::Dealt, "announce", announce, true},      {At::Dealt, "settle", settle, false},
        {At::Announced, "wager", wager, false},       {At::Announced, "deal", deal, false},
        {At::Announced, "announce", announce, false}, {At::Announced, "settle", settle, true},
        {At::Settled, "wager", wager, false},         {At::Settled, "deal", deal, false},
        {At::Settled, "announce", announce, false},   {At::Settled, "settle", settle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " in phase " + std::to_string(int(c.at)));
        // A new round for every row, so a command that was taken cannot change the phase the next
        // row starts from.
        Coup t;
        bring_to(t, c.at);
        // Taken after bring_to() and before the command, for comparison once it has been refused.
        const BaccaratRound::Phase phase = t.round.phase();
        const Wagers stakes = t.round.wagers();
        const int draws = t.random.draws;
        EXPECT_EQ(c.run(t.round), c.taken);
        // For accepted commands only the return value is checked here; what they do is covered by
        // the whole coups above.
        if (c.taken)
            continue;
        // A refused command changes nothing and reports nothing.
        EXPECT_EQ(t.round.phase(), phase);
        for (Area a : kAreas)
            EXPECT_EQ(t.round.stake(a), stakes.of(a));
        // A refused deal must not use up random numbers either, or the cards of the next one would
        // shift.
        EXPECT_EQ(t.random.draws, draws);
        EXPECT_TRUE(t.round.take_events().empty());
    }
}

TEST_F(RoundTest, WagersAddUpByArea) {
    // Two wagers on one area add up: 12.50 + 10 = 22.50. The other areas stay as they are.
    EXPECT_TRUE(round.wager(Area::Tie, Money::cents(1250)));
    EXPECT_TRUE(round.wager(Area::Tie, Money::dollars(10)));
    EXPECT_TRUE(round.wager(Area::Player, Money::dollars(25)));
    EXPECT_EQ(round.stake(Area::Tie), Money::cents(2250));
    EXPECT_EQ(round.stake(Area::Player), Money::dollars(25));
    EXPECT_EQ(round.stake(Area::Banker), Money());
}

TEST_F(RoundTest, WagersAreTakenBackOnlyWhileBetting) {
    // With nothing wagered there is nothing to take back, and the call says so by returning false.
    EXPECT_FALSE(round.take_back());
    ASSERT_TRUE(round.wager(Area::Tie, Money::dollars(10)));
    ASSERT_TRUE(round.wager(Area::Banker, Money::dollars(25)));
    ASSERT_TRUE(round.take_back());
    for (Area a : kAreas)
        EXPECT_EQ(round.stake(a), Money());
    EXPECT_FALSE(round.deal()) << "no wager left to deal on";

    ASSERT_TRUE(round.wager(Area::Player, Money::dollars(10)));
    // The player stands on 7 and the banker's king and five draw the four, so all five cards are
    // used.
    deal("7c Kd Ks 5h 4d");
    ASSERT_TRUE(round.deal());
    EXPECT_FALSE(round.take_back());
    EXPECT_EQ(round.stake(Area::Player), Money::dollars(10));
}

TEST_F(RoundTest, NewCoupAbandonsAnUnsettledCoupUnpaid) {
    for (At at : {At::Wagered, At::Dealt, At::Announced}) {
        SCOPED_TRACE(int(at));
        Coup t;
        // The queued coup is a banker win with 25 on the banker, so a payment made by new_coup()
        // would show among the events.
        bring_to(t, at);
        t.round.new_coup();
        EXPECT_EQ(t.round.phase(), BaccaratRound::Phase::Betting);
        EXPECT_FALSE(t.round.coup_dealt());
        EXPECT_EQ(t.round.stake(Area::Banker), Money());
        EXPECT_EQ(t.round.deck().cards_left(), 52);
        // Back in the betting phase, the abandoned coup can no longer be settled.
        EXPECT_FALSE(t.round.settle());
        EXPECT_TRUE(t.round.take_events().empty());
    }
}

TEST_F(RoundTest, KeepsThePlayersThirdCardValue) {
    ASSERT_TRUE(round.wager(Area::Player, Money::dollars(10)));
    deal("Ac 3c Ad Kc Kd 4c");
    // Zero while the player has no third card.
    EXPECT_EQ(round.third_card_value(), 0);
    ASSERT_TRUE(round.deal());
    // The king keeps the value 10 here, although it adds nothing to the hand's count.
    EXPECT_EQ(round.third_card_value(), 10);
    EXPECT_EQ(round.hand(kPlayer).size(), 3u);
    EXPECT_EQ(round.hand(kBanker)[2], jkv::testing::card("4c"));
    round.new_coup();
    EXPECT_EQ(round.third_card_value(), 0);
}

TEST_F(RoundTest, EveryCoupComesFromACompleteDeck) {
    // The same four cards twice: the second coup can only deal them from a full deck again.
    for (int coup = 0; coup < 2; ++coup) {
        SCOPED_TRACE(coup);
        deal("3c 9c 5c Kc");
        ASSERT_TRUE(round.wager(Area::Banker, Money::dollars(25)));
        ASSERT_TRUE(round.deal());
        // A natural takes four draws, so the running total is 4 after the first coup and 8 after
        // the second.
        EXPECT_EQ(random.draws, 4 * (coup + 1));
        EXPECT_TRUE(round.deck().is_dealt(jkv::testing::card("Kc")));
        round.new_coup();
        round.take_events();
    }
}

} // namespace
} // namespace jkv::baccarat
