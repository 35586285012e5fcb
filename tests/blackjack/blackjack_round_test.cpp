// SPDX-License-Identifier: GPL-3.0-or-later
#include "blackjack/blackjack_round.h"

#include "shell/random_source.h"
#include "support/cards.h"

#include "support/refused_commands.h"
#include "support/round_money.h"
#include <array>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace jkv::blackjack {
namespace {

using jkv::testing::card;
using jkv::testing::cards;

// Deals the scripted codes in order (from a deck where none of them is dealt yet).
class ScriptedCards final : public RandomSource {
  public:
    // Appends to what is still queued, so codes left over from an earlier deal would be drawn
    // before the new ones.
    void push(const std::vector<int>& codes) {
        codes_.insert(codes_.end(), codes.begin(), codes.end());
    }
    // Returns the middle of the code's slot among 52 equal ones, so that scaling by 52 and
    // truncating gives the code back without a rounding error tipping it into a neighbour. Code 10
    // gives 10.5 / 52, which scales back to 10.5 and truncates to 10.
    double next() override {
        // Counted before the script is consulted, so draws beyond its end count too. That lets a
        // test notice a deal that took more cards than it was given.
        ++draws;
        if (codes_.empty()) // then every card in turn, so that a draw always ends
            return static_cast<double>(fallback_++ % 52) / 52;
        const int code = codes_.front();
        codes_.pop_front();
        return (code + 0.5) / 52;
    }
    // Does nothing, so a reseed by the round can't disturb the scripted order or the count.
    void reseed() override {}
    int draws = 0;

  private:
    std::deque<int> codes_;
    int fallback_ = 0;
};

// What the player would see and hear of the events so far.
struct Seen {
    // Both kinds of message share one list, which keeps the order in which the player would hear
    // them.
    std::vector<std::string> said; // announcements and the insurance question
    std::vector<std::string> cues; // pending cues and cues played, in order
    Money net;                     // paid in minus charged (the wager itself is the table's)
    std::vector<RoundSettled> settled;
    // Kept in dealing order with place and face, so a test can check the opening deal card by
    // card.
    std::vector<CardDealt> dealt;
    int hand_two_begun = 0;
    int hole_turned = 0;
};

// Fixture for tests that drive one round by its commands and then look at the events or the state.
// GoogleTest builds a fresh one for each test, so nothing carries over between them.
class Round : public ::testing::Test {
  protected:
    ScriptedCards source;
    testing::RoundMoney money;
    // Built from the source and the money, which must therefore be declared above it: members are
    // initialised in order of declaration.
    BlackjackRound round{source, money.bankroll, money.record};
    Seen seen;

    // Call this after a command to add its events to what was seen. Events already fetched
    // straight from take_events() don't come back here, so a test that does that must examine them
    // itself.
    void take() { read(round.take_events()); }
    // Sorts a batch of events into the running record and adds to it without clearing, so several
    // batches build up one story. Kinds of event without a branch are ignored; tests that need
    // those loop over the events themselves.
    void read(const std::vector<RoundEvent>& events) {
        for (const RoundEvent& e : events) {
            if (const auto* a = std::get_if<Announced>(&e)) {
                seen.said.push_back(a->announcement.text);
                // The announcement's cue goes into the same list as cues played on their own, so
                // the expected lists can interleave them, as in "bj1" followed by "ooh".
                seen.cues.push_back(a->announcement.cue);
            } else if (const auto* q = std::get_if<InsuranceAsked>(&e)) {
                seen.said.push_back(q->announcement.text);
                seen.cues.push_back(q->announcement.cue);
            } else if (const auto* c = std::get_if<CuePlayed>(&e)) {
                seen.cues.push_back(c->cue);
            } else if (const auto* p = std::get_if<Paid>(&e)) {
                seen.net += p->amount;
            } else if (const auto* ch = std::get_if<Charged>(&e)) {
                seen.net -= ch->amount;
            } else if (const auto* s = std::get_if<RoundSettled>(&e)) {
                seen.settled.push_back(*s);
            } else if (const auto* d = std::get_if<CardDealt>(&e)) {
                seen.dealt.push_back(*d);
            } else if (std::holds_alternative<HandTwoBegun>(e)) {
                ++seen.hand_two_begun;
            } else if (std::holds_alternative<HoleCardTurned>(e)) {
                ++seen.hole_turned;
            }
        }
    }
    // A wager of `dollars` and the deal of these cards: hand one, hole card, hand one, up card,
    // then whatever is split, hit or drawn.
    void deal(int dollars, const std::vector<int>& codes) {
        // The script must be queued before the deal, which draws its first four cards at once.
        source.push(codes);
        ASSERT_TRUE(round.wager(Money::dollars(dollars)));
        ASSERT_TRUE(round.deal());
        take();
    }
};

// --- whole deals, driven through the commands ----------------------------------------------------

enum class Act { Hit, Stand, Double, Split, InsureYes, InsureNo };

// One complete deal as data: the cards and commands that go in, and the messages, money and
// settlement that must come out.
struct DealCase {
    const char* name;
    int wager;
    // In drawing order, and exactly as many as the deal uses, since the number of draws is
    // compared with this list's size.
    std::vector<int> cards;
    // Empty when the opening cards settle the deal by themselves, as with a two-card 21.
    std::vector<Act> acts;
    // Not only the cues depend on it: with sound off the dealer's own lines, such as "Dealer
    // Busts", are missing from the text too.
    bool sound = true;
    std::vector<std::string> said;
    std::vector<std::string> cues;
    Money net; // what the deal brought, the wager included
    // In order of settlement, not of hand number: a split hand two that busts is listed before
    // hand one, which has to wait for the dealer.
    std::vector<SettledWager> settled;
};

// Runs each case from wager to settlement on a round of its own, then checks that the table is
// back in its starting state.
TEST_F(Round, WholeDeals) {
    using O = Outcome;
    // The amount paid includes the stake: a plain win on 10 pays 20, a win with 21 pays 25, a push
    // returns 10 and a loss pays nothing.
    auto hand = [](int h, int staked, O o, Money paid) {
        return SettledWager{WagerKind::Hand, h, Money::dollars(staked), o, paid};
    };
    // The stake is passed as Money because half a wager can include cents, such as 12.50 on 25.
    // Insurance is recorded under hand 1.
    auto insurance = [](Money staked, O o, Money paid) {
        return SettledWager{WagerKind::Insurance, 1, staked, o, paid};
    };
    const Money d0;
    // Cards alternate player, hole, player, up. In the case of split eights, hand one gets 3c and
    // hand two Td; Kh brings hand one to 21, which passes play on without a stand, and Ks takes
    // hand two to 28. The dealer stands on 17. Two stakes of 10 went out and 25 came back, so the
    // net is 5.
    const std::vector<DealCase> cases = {
        {"dealer stands on ace six",
         10,
         cards("Tc Ah 9c 6h"),
         {Act::Stand},
         true,
         {"Dealer Stands", "Hand 1 Wins!"},
         {"bj7", "bj1", "ooh"},
         Money::dollars(10),
         {hand(1, 10, O::Win, Money::dollars(20))}},
        {"dealer ace ace five: soft 17 stands",
         10,
         cards("Tc Ah 8c As 5h"),
         {Act::InsureNo, Act::Stand},
         true,
         {"Dealer has an Ace. Do you want insurance?", "Dealer Stands", "Hand 1 Wins!"},
         {"bj12", "bj7", "bj1", "ooh"},
         Money::dollars(10),
         {hand(1, 10, O::Win, Money::dollars(20))}},
        {"dealer five five ace stands on soft 21",
         10,
         cards("Tc 5h Qc 5s Ah"),
         {Act::Stand},
         true,
         {"Dealer Stands", "Hand 1 Loses"},
         {"bj7", "bj10", "ahh"},
         Money::dollars(-10),
         {hand(1, 10, O::Lose, d0)}},
        {"dealer draws to 26 and busts",
         10,
         cards("Tc Th 2c 6h Ks"),
         {Act::Stand},
         true,
         {"Dealer Busts", "Hand 1 Wins!"},
         {"bj8", "bj1", "ooh"},
         Money::dollars(10),
         {hand(1, 10, O::Win, Money::dollars(20))}},
        {"dealer busts with sound off: only the win",
         10,
         cards("Tc Th 2c 6h Ks"),
         {Act::Stand},
         false,
         {"Hand 1 Wins!"},
         {"bj1", "ooh"},
         Money::dollars(10),
         {hand(1, 10, O::Win, Money::dollars(20))}},
        {"ace king against no dealer blackjack",
         10,
         cards("Ac Th Kc 9h"),
         {},
         true,
         {"Hand 1 has 21!!", "Hand 1 Wins with 21!"},
         {"bj4", "bj2", "bigcheer"},
         Money::dollars(15),
         {hand(1, 10, O::Win, Money::dollars(25))}},
        {"ace king against dealer ace queen pushes",
         10,
         cards("Ac Ah Kc Qh"),
         {},
         true,
         {"Hand 1 has 21!!", "Hand 1 Push"},
         {"bj4", "bj11"},
         d0,
         {hand(1, 10, O::Push, Money::dollars(10))}},
        {"dealer blackjack with sound on",
         10,
         cards("Tc Ah 8c Qh"),
         {},
         true,
         {"Dealer has 21!", "Hand 1 Loses"},
         {"bj9", "bj10", "ahh"},
         Money::dollars(-10),
         {hand(1, 10, O::Lose, d0)}},
        {"dealer blackjack with sound off",
         10,
         cards("Tc Ah 8c Qh"),
         {},
         false,
         {"Hand 1 Loses"},
         {"bj10", "ahh"},
         Money::dollars(-10),
         {hand(1, 10, O::Lose, d0)}},
        {"insurance on 25 against dealer blackjack",
         25,
         cards("Tc Kh 8c Ah"),
         {Act::InsureYes},
         true,
         {"Dealer has an Ace. Do you want insurance?",
          "Dealer has BlackJack!!, Player Wins Insurance Bet!!", "Dealer has 21!", "Hand 1 Loses"},
         {"bj12", "bj5", "bj9", "bj10", "ahh"},
         Money::cents(-25'00 - 12'50 + 25'00),
         {insurance(Money::cents(12'50), O::Win, Money::dollars(25)), hand(1, 25, O::Lose, d0)}},
        {"insurance lost, then the hand wins",
         25,
         cards("Tc 7h Qc Ah"),
         {Act::InsureYes, Act::Stand},
         true,
         {"Dealer has an Ace. Do you want insurance?",
          "Dealer does not have BlackJack!!, Player Loses Insurance Bet!!", "Dealer Stands",
          "Hand 1 Wins!"},
         {"bj12", "bj6", "bj7", "bj1", "ooh"},
         Money::cents(-12'50 + 25'00),
         {insurance(Money::cents(12'50), O::Lose, d0), hand(1, 25, O::Win, Money::dollars(50))}},
        {"seven seven seven is paid one and a half",
         10,
         cards("7c Th 7d 8h 7s"),
         {Act::Hit},
         true,
         {"Hand 1 has 21!!", "Dealer Stands", "Hand 1 Wins with 21!"},
         {"bj4", "ooh", "bj7", "bj2", "bigcheer"},
         Money::dollars(15),
         {hand(1, 10, O::Win, Money::dollars(25))}},
        {"a bust without hand two ends the deal",
         10,
         cards("Tc Th 6c 9h Ks"),
         {Act::Hit},
         true,
         {"Hand 1, You Busted!"},
         {"bj3", "ahh"},
         Money::dollars(-10),
         {hand(1, 10, O::Lose, d0)}},
        {"double down on 11 takes one card",
         10,
         cards("5c Th 6c 7h 9s"),
         {Act::Double},
         true,
         {"Dealer Stands", "Hand 1 Wins!"},
         {"bj7", "bj1", "ooh"},
         Money::dollars(20),
         {hand(1, 20, O::Win, Money::dollars(40))}},
        {"split eights: 21 on hand one, a bust on hand two",
         10,
         cards("8c Th 8d 7h 3c Td Kh Ks"),
         {Act::Split, Act::Hit, Act::Hit},
         true,
         {"Hand 1 has 21!!", "Hand 2, You Busted!", "Dealer Stands", "Hand 1 Wins with 21!"},
         {"bj4", "ooh", "bj3", "ahh", "bj7", "bj2", "bigcheer"},
         Money::dollars(-20 + 25),
         {hand(2, 10, O::Lose, d0), hand(1, 10, O::Win, Money::dollars(25))}},
        {"dealer bust pays both split hands",
         10,
         cards("8c Th 8d 6h Tc 9d Ks"),
         {Act::Split, Act::Stand, Act::Stand},
         true,
         {"Dealer Busts", "Hand 1 Wins!", "Hand 2 Wins!"},
         {"bj8", "bj1", "ooh", "bj1", "ooh"},
         Money::dollars(20),
         {hand(1, 10, O::Win, Money::dollars(20)), hand(2, 10, O::Win, Money::dollars(20))}},
        {"busting both split hands: the dealer never plays",
         10,
         cards("9c Th 9d 7h 5c 5d Kc Kd"),
         {Act::Split, Act::Double, Act::Hit},
         true,
         {"Hand 1, You Busted!", "Hand 2, You Busted!"},
         {"bj3", "ahh", "bj3", "ahh"},
         Money::dollars(-20 - 10),
         {hand(1, 20, O::Lose, d0), hand(2, 10, O::Lose, d0)}},
    };
    for (const DealCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the queue, the fallback and the draw count together, so a case that went wrong
        // can't shift the cards of the next.
        source = ScriptedCards();
        // Hides the fixture's money on purpose: each case starts from a full bankroll, which the
        // balance check below relies on.
        testing::RoundMoney money;
        BlackjackRound r(source, money.bankroll, money.record);
        // Has to come before the deal, because a dealer blackjack is settled, and announced or
        // not, while dealing.
        r.set_sound_on(c.sound);
        source.push(c.cards);
        // The fixture's record is shared by all the cases and read() only adds to it, so it has to
        // be emptied here.
        seen = Seen();
        // take() would fetch from the fixture's round, which plays no part in this test.
        auto collect = [&] { read(r.take_events()); };
        ASSERT_TRUE(r.wager(Money::dollars(c.wager)));
        ASSERT_TRUE(r.deal());
        collect();
        // Events are collected after each command, so the record follows the order of play.
        for (Act a : c.acts) {
            bool accepted = false;
            switch (a) {
            case Act::Hit:
                accepted = r.hit();
                break;
            case Act::Stand:
                accepted = r.stand();
                break;
            case Act::Double:
                accepted = r.double_down();
                break;
            case Act::Split:
                accepted = r.split();
                break;
            case Act::InsureYes:
            case Act::InsureNo:
                accepted = r.answer_insurance(a == Act::InsureYes);
                break;
            }
            // A refused command means the script and the round disagree about the state, so going
            // on would only produce misleading failures. The number printed is the position in
            // Act.
            ASSERT_TRUE(accepted) << static_cast<int>(a);
            collect();
        }
        EXPECT_EQ(seen.said, c.said);
        EXPECT_EQ(seen.cues, c.cues);
        // The wager itself is charged through the round as well.
        EXPECT_EQ(seen.net, c.net);
        // Checks the bankroll separately from the events: money moved without an event, or
        // reported without being moved, would make the two differ. The starting balance is 10000
        // dollars.
        EXPECT_EQ(money.bankroll.balance(), Money::dollars(10000) + c.net);
        // A deal reports a single settlement that carries all its wagers, insurance and both split
        // hands included. The size is asserted first because the next line reads element 0.
        ASSERT_EQ(seen.settled.size(), 1u);
        EXPECT_EQ(seen.settled[0].wagers, c.settled);
        // Catches a card drawn needlessly, for example a dealer who plays on after both split
        // hands have busted.
        EXPECT_EQ(source.draws, static_cast<int>(c.cards.size()));
        // Every deal ends back at the wager, from a complete deck.
        EXPECT_EQ(r.phase(), Phase::WaitingForWager);
        EXPECT_FALSE(r.deal_active());
        EXPECT_EQ(r.deck().cards_left(), 52);
        EXPECT_TRUE(r.dealt_cards().empty());
        // Relies on the dealer, hand one and hand two having consecutive indices in that order.
        for (int h = kDealer; h <= kHandTwo; ++h) {
            EXPECT_FALSE(r.hand(h).in_play()) << h;
            EXPECT_EQ(r.hand(h).wager, Money()) << h;
        }
        // Members not named stay at their defaults, so this also requires every other control to
        // be off.
        EXPECT_EQ(r.allowed(), (Allowed{.bet = true}));
        EXPECT_EQ(r.insurance(), InsuranceState::None);
        EXPECT_EQ(r.current_hand(), kHandOne);
    }
}

// --- which commands each state accepts -----------------------------------------------------------

enum Cmd { kWager, kDeal, kInsure, kHit, kStand, kDouble, kSplit, kCmdCount };

// Takes an int so that commands can be looped over and listed in plain vectors. The wager is fixed
// at 10 dollars and the insurance answer is yes, since only acceptance matters here.
bool run(BlackjackRound& r, int cmd) {
    switch (cmd) {
    case kWager:
        return r.wager(Money::dollars(10));
    case kDeal:
        return r.deal();
    case kInsure:
        return r.answer_insurance(true);
    case kHit:
        return r.hit();
    case kStand:
        return r.stand();
    case kDouble:
        return r.double_down();
    case kSplit:
        return r.split();
    }
    // Reached only for a value that is no command, such as kCmdCount.
    return false;
}

// A round with its own cards and money: what the shared harness makes afresh for every case.
struct Table {
    // Declared before the round that is built from it, as in the fixture.
    ScriptedCards source;
    testing::RoundMoney money;
    BlackjackRound round{source, money.bankroll, money.record};
};

// Tries the commands in each state and expects those listed for it to be accepted and the rest
// refused.
TEST(RoundCommands, AcceptedOrRefusedByState) {
    // The cards after the fourth keep play going: a split makes 8 and 2, and 8 and 3, so neither
    // hand ends by itself and the states after the split can be reached.
    const std::vector<int> pair = cards("8c Th 8d 7h 2c 3d 2s");
    // A starting 17 that the 2 turns into 19, so the player can still act after a hit.
    const std::vector<int> no_pair = cards("9c Th 8c 7h 2c");
    // The ace is the dealer's second card, the one face up, which is what brings the insurance
    // offer.
    const std::vector<int> ace_up = cards("9c Th 8c Ah");
    // Must stay in the order of Cmd, which indexes it.
    const char* names[kCmdCount] = {"wager", "deal", "insure", "hit", "stand", "double", "split"};
    std::vector<testing::RoundCommand<Table>> commands;
    for (int cmd = 0; cmd < kCmdCount; ++cmd)
        commands.push_back({names[cmd], [cmd](Table& t) { return run(t.round, cmd); }});
    // The cards dealt and the commands that lead to the state.
    const auto state = [](const char* name, std::vector<int> dealt, std::vector<int> setup,
                          std::vector<int> accepted) {
        // Captures by value because the setup runs later, when the arguments of this call are
        // gone.
        return testing::RoundState<Table>{name,
                                          [dealt, setup](Table& t) {
                                              t.source.push(dealt);
                                              // The setup has to be accepted step by step;
                                              // otherwise the commands would be tried in some
                                              // other state than the one named.
                                              for (int step : setup)
                                                  ASSERT_TRUE(run(t.round, step));
                                          },
                                          std::move(accepted)};
    };
    // The lists show what each step takes away: a hit ends the right to double, a split can't be
    // repeated but leaves double open to each hand, and an insurance offer blocks everything
    // except its answer.
    const std::vector<testing::RoundState<Table>> states = {
        state("waiting for a wager", {}, {}, {kWager}),
        state("wager placed", {}, {kWager}, {kWager, kDeal}),
        state("insurance offered", ace_up, {kWager, kDeal}, {kInsure}),
        state("player to act on a pair", pair, {kWager, kDeal}, {kHit, kStand, kDouble, kSplit}),
        state("player to act, no pair", no_pair, {kWager, kDeal}, {kHit, kStand, kDouble}),
        state("after a hit", no_pair, {kWager, kDeal, kHit}, {kHit, kStand}),
        state("after a split", pair, {kWager, kDeal, kSplit}, {kHit, kStand, kDouble}),
        state("hand two begun", pair, {kWager, kDeal, kSplit, kStand}, {kHit, kStand, kDouble}),
        state("deal settled", no_pair, {kWager, kDeal, kStand}, {kWager}),
    };
    // A refused command changes nothing and reports nothing, and draws no card.
    testing::check_commands_by_state<Table>(commands, states, [](Table& t) {
        // The snapshot by which a refusal is judged to have changed nothing. The draw count is
        // included because a card taken from the source need not show in the phase or the
        // controls.
        return std::tuple(t.round.phase(), t.round.allowed(), t.source.draws);
    });
}

// Zero and negative amounts are refused without leaving the waiting phase. Accepted amounts add
// up, 25 and 12.50 making 37.50, and betting stays open beside the deal.
TEST_F(Round, WagersAddUpAndOnlyAPositiveAmountCounts) {
    EXPECT_FALSE(round.wager(Money()));
    EXPECT_FALSE(round.wager(Money::dollars(-5)));
    EXPECT_EQ(round.phase(), Phase::WaitingForWager);
    EXPECT_TRUE(round.wager(Money::dollars(25)));
    EXPECT_TRUE(round.wager(Money::cents(12'50)));
    EXPECT_EQ(round.hand(kHandOne).wager, Money::cents(37'50));
    EXPECT_EQ(round.allowed(), (Allowed{.bet = true, .deal = true}));
}

// Taking back needs a wager to take, so the first call is refused. Afterwards the deal is refused
// as well, since nothing is staked.
TEST_F(Round, AWagerTakenBackLeavesTheTableWaitingForOne) {
    EXPECT_FALSE(round.take_back());
    // The second argument marks the wager as automatic, which turns the Bet control off until the
    // wager is taken back.
    ASSERT_TRUE(round.wager(Money::dollars(10), true));
    ASSERT_TRUE(round.take_back());
    EXPECT_EQ(round.hand(kHandOne).wager, Money());
    EXPECT_EQ(round.phase(), Phase::WaitingForWager);
    EXPECT_EQ(round.allowed(), (Allowed{.bet = true})) << "Bet again, after an automatic wager too";
    EXPECT_FALSE(round.deal());
}

// allowed() describes the controls, not what wager() accepts: with Bet off, a further 25 still
// goes through and makes 35. That second call is not automatic, yet it doesn't turn Bet on again.
TEST_F(Round, AnAutomaticWagerKeepsBetDisabledWhenChipsAreAdded) {
    ASSERT_TRUE(round.wager(Money::dollars(10), true));
    EXPECT_EQ(round.allowed(), (Allowed{.deal = true}));
    ASSERT_TRUE(round.wager(Money::dollars(25)));
    EXPECT_EQ(round.allowed(), (Allowed{.deal = true}));
    EXPECT_EQ(round.hand(kHandOne).wager, Money::dollars(35));
}

// --- what advice reads ---------------------------------------------------------------------------

TEST_F(Round, HandsUpCardAndTheCardsDealtSoFar) {
    deal(10, cards("9c Th 5c 7h 2s"));
    EXPECT_EQ(round.phase(), Phase::PlayerTurn);
    EXPECT_EQ(round.current_hand(), kHandOne);
    EXPECT_EQ(round.hand(kHandOne).cards, (cards("9c 5c")));
    EXPECT_EQ(round.hand(kDealer).cards, (cards("Th 7h")));
    // The up card is the dealer's second card; the first, Th, is the hole card.
    EXPECT_EQ(round.dealer_up_card(), card("7h"));
    EXPECT_FALSE(round.hole_card_shown());
    EXPECT_EQ(round.allowed(), (Allowed{.hit = true, .stand = true, .double_down = true}));
    ASSERT_TRUE(round.hit());
    take();
    // Copied into a vector so it can be compared with the expected list.
    const std::vector<int> dealt(round.dealt_cards().begin(), round.dealt_cards().end());
    EXPECT_EQ(dealt, (cards("9c Th 5c 7h 2s")));
    // The hole card is face down: the player has not seen it.
    EXPECT_EQ(round.seen_cards(), (cards("9c 5c 7h 2s")));
    EXPECT_EQ(round.deck().cards_left(), 47);
    // 9, 5 and 2 make 16. There is no ace in the hand, and the second total is empty.
    EXPECT_EQ(round.totals(kHandOne), (Totals{16, std::nullopt}));
    EXPECT_EQ(round.allowed(), (Allowed{.hit = true, .stand = true}));
}

TEST_F(Round, InsuranceIsHalfTheWagerAndShowsUntilSettled) {
    // The ace brings the offer, but the dealer holds 20, so the insurance loses and play goes on.
    deal(25, cards("Tc 9h 8c Ah"));
    EXPECT_EQ(round.phase(), Phase::InsuranceOffered);
    EXPECT_EQ(round.allowed(), Allowed{}); // nothing but the answer
    ASSERT_TRUE(round.answer_insurance(true));
    std::vector<std::optional<Money>> shown;
    // Read directly, because Seen keeps no record of the insurance display. The answer shows the
    // stake first and then an empty amount, which takes it off the table again.
    for (const RoundEvent& e : round.take_events())
        if (const auto* i = std::get_if<InsuranceShown>(&e))
            shown.push_back(i->amount);
    EXPECT_EQ(shown, (std::vector<std::optional<Money>>{Money::cents(12'50), std::nullopt}));
    EXPECT_EQ(round.insurance(), InsuranceState::None);
    EXPECT_EQ(round.phase(), Phase::PlayerTurn);
    EXPECT_FALSE(round.hole_card_shown()); // no dealer blackjack: the hole card stays down
}

// --- where the cards go --------------------------------------------------------------------------

TEST_F(Round, SplitMovesTheSecondCardAndDealsOneToEachHand) {
    deal(10, cards("8c Th 8d 7h 3c Td 5s"));
    ASSERT_TRUE(round.split());
    // Read directly, since Seen records neither the moved card nor the clickable place. If the
    // controls change more than once, the last change counts.
    std::vector<RoundEvent> events = round.take_events();
    std::vector<CardPlace> places;
    std::optional<int> moved;
    std::optional<CardPlace> clickable;
    for (const RoundEvent& e : events) {
        if (const auto* d = std::get_if<CardDealt>(&e))
            places.push_back(d->place);
        if (const auto* m = std::get_if<CardMovedToHandTwo>(&e))
            moved = m->code;
        if (const auto* c = std::get_if<ControlsChanged>(&e))
            clickable = c->clickable;
    }
    EXPECT_EQ(moved, card("8d"));
    // Each hand keeps an eight at index 0, so both new cards land at index 1, hand one's first: 3c
    // there, then Td on hand two.
    EXPECT_EQ(places, (std::vector<CardPlace>{{kHandOne, 1}, {kHandTwo, 1}}));
    EXPECT_EQ(clickable, (CardPlace{kHandOne, 1}));
    EXPECT_EQ(round.hand(kHandOne).cards, (cards("8c 3c")));
    EXPECT_EQ(round.hand(kHandTwo).cards, (cards("8d Td")));
    // The second hand carries a stake of its own, equal to the first.
    EXPECT_EQ(round.hand(kHandTwo).wager, Money::dollars(10));
    EXPECT_TRUE(round.split_made());

    ASSERT_TRUE(round.hit()); // 16: the new last card is the clickable one
    // Cleared so that the value left from the split can't stand in for an event that never came.
    clickable.reset();
    for (const RoundEvent& e : round.take_events())
        if (const auto* c = std::get_if<ControlsChanged>(&e))
            clickable = c->clickable;
    EXPECT_EQ(clickable, (CardPlace{kHandOne, 2}));
    // With a split made, standing on hand one passes play to hand two instead of to the dealer.
    ASSERT_TRUE(round.stand());
    take();
    EXPECT_EQ(seen.hand_two_begun, 1);
    EXPECT_EQ(round.current_hand(), kHandTwo);
    EXPECT_FALSE(round.doubled());
}

TEST_F(Round, TheDealStartsFaceDownForTheHoleCard) {
    deal(10, cards("9c Th 8c 7h"));
    // Asserted first because the loop below indexes four entries.
    ASSERT_EQ(seen.dealt.size(), 4u);
    const std::vector<std::pair<CardPlace, bool>> want = {
        {{kHandOne, 0}, true}, {{kDealer, 0}, false}, {{kHandOne, 1}, true}, {{kDealer, 1}, true}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(seen.dealt[i].place, want[i].first) << i;
        EXPECT_EQ(seen.dealt[i].face_up, want[i].second) << i;
    }
    // Both sides have 17, so the dealer draws nothing; the hole card is turned all the same, and
    // only once.
    ASSERT_TRUE(round.stand());
    take();
    EXPECT_EQ(seen.hole_turned, 1);
}

TEST_F(Round, NewAbandonsTheDealWithoutSettlingIt) {
    // All six cards are used up by the deal and the split, which leaves the queue empty for the
    // second deal at the end of this test.
    deal(25, cards("8c Th 8d 7h 3c Td"));
    ASSERT_TRUE(round.split());
    take();
    const Money before = seen.net;
    // Abandoning in mid-deal, with two hands staked, must bring neither a payment nor a
    // settlement; the loop below checks each event for that.
    round.new_game();
    std::vector<int> cleared;
    for (const RoundEvent& e : round.take_events()) {
        EXPECT_FALSE(std::holds_alternative<Paid>(e));
        EXPECT_FALSE(std::holds_alternative<RoundSettled>(e));
        if (const auto* c = std::get_if<HandCleared>(&e))
            cleared.push_back(c->hand);
    }
    // Both player hands are cleared, hand one first, and no such event is sent for the dealer.
    EXPECT_EQ(cleared, (std::vector<int>{kHandOne, kHandTwo}));
    EXPECT_EQ(seen.net, before);
    EXPECT_EQ(round.phase(), Phase::WaitingForWager);
    EXPECT_FALSE(round.split_made());
    EXPECT_EQ(round.deck().cards_left(), 52);
    EXPECT_EQ(round.hand(kHandOne).wager, Money());
    // The next deal starts afresh, the same cards available again.
    deal(10, cards("8c Th 9c 7h"));
    // 8c was already dealt in the abandoned game, so getting it again shows that the deck was made
    // whole.
    EXPECT_EQ(round.hand(kHandOne).cards, (cards("8c 9c")));
}

} // namespace
} // namespace jkv::blackjack
