// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One baccarat coup as a model: the deck, the two hands, the three wagers and how far the coup
// has come. Each command says whether it was taken and appends what happened as events, which
// the window takes with take_events() and renders in order.
//
//     BaccaratRound round(random, bankroll, record);
//     round.wager(Area::Banker, Money::dollars(25));  // StakeShown, Charged
//     round.deal();      // the four cards, then any third cards, with the counts
//     round.announce();  // the result's message, its cue and the reaction's cue
//     round.settle();    // the payment and the settled round
//     round.new_coup();  // an empty table, a complete deck

#include "baccarat/coup.h"
#include "cards/deck.h"
#include "shell/money.h"
#include "shell/wagering_round.h"

#include <array>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace jkv {
class RandomSource;
}

namespace jkv::baccarat {

// A card went to a hand: its place in the hand (0..2) and its code.
struct CardDealt {
    Hand hand;
    int position;
    int code;
    bool operator==(const CardDealt&) const = default;
};

// A hand's count was worked out anew.
struct CountShown {
    Hand hand;
    int total;
    bool operator==(const CountShown&) const = default;
};

// The result: the message with the cue that comes with it, then the reaction's cue. The payment
// comes before the reaction at a tie and after it otherwise.
struct Announcement {
    Winner winner;
    std::string pending_cue;
    std::string text;
    std::string sound;
    bool pay_before_sound;
    bool operator==(const Announcement&) const = default;
};

// An area's wager now stands at this amount.
struct StakeShown {
    Area area;
    Money stake;
    bool operator==(const StakeShown&) const = default;
};

// A wager taken from the bankroll; stake and winnings going back to it (always above 0), or a
// wager taken back.
using jkv::Charged;
using jkv::Paid;

// One wager of a settled coup.
struct SettledWager {
    Area area;
    Money stake;
    bool won;
    Money paid_back; // 0 for a lost wager
    bool operator==(const SettledWager&) const = default;
};

// The coup is over and paid: every wager that was placed, in area order.
struct RoundSettled {
    Winner winner;
    int banker_total;
    int player_total;
    std::vector<SettledWager> wagers;
    bool operator==(const RoundSettled&) const = default;
};

using RoundEvent =
    std::variant<StakeShown, Charged, CardDealt, CountShown, Announcement, Paid, RoundSettled>;

class BaccaratRound : public WageringRound {
  public:
    enum class Phase {
        Betting,   // wagers go on; deal() once one is there
        Dealt,     // the cards are out; announce()
        Announced, // the result is out; settle()
        Settled,   // paid; new_coup()
    };

    // Wagers are charged to the bankroll and wins paid into it; the wagers go into the record.
    BaccaratRound(RandomSource& random, Bankroll& bankroll, WagerRecord& record)
        : WageringRound(bankroll, record), random_(random) {}

    // Adds to an area's wager; only while betting, and not an amount of 0. The place of stake()
    // is the area's index (area_index).
    bool wager(Area area, Money amount);
    // take_back(): every wager back before the deal (Betting with a wager placed only).
    // Deals the coup to its end by the drawing rules; only while betting with a wager placed.
    bool deal();
    // Works the counts out again and gives the result; only once dealt.
    bool announce();
    // Pays the winning wager and reports the settled coup; only once announced.
    bool settle();
    // Clears hands and wagers and completes the deck, whatever the phase: a coup that was not
    // settled yet is abandoned unpaid.
    void new_coup();

    std::vector<RoundEvent> take_events() { return std::exchange(events_, {}); }

    Phase phase() const { return phase_; }
    // From the deal until new_coup().
    bool coup_dealt() const { return phase_ != Phase::Betting; }
    const Deck& deck() const { return deck_; }
    std::span<const int> hand(Hand h) const { return hands_[h]; }
    int card_count(Hand h) const { return static_cast<int>(hands_[h].size()); }
    int total(Hand h) const { return hand_total(hands_[h]); }
    // The value 1..10 of the player's third card; 0 while the player has drawn none.
    int third_card_value() const;
    Money stake(Area area) const { return wagers_.of(area); }
    const Wagers& wagers() const { return wagers_; }
    bool takes_wagers() const override { return phase_ == Phase::Betting; }
    Money staked() const override { return wagers_.player + wagers_.banker + wagers_.tie; }

  protected:
    bool place(PlacedWager wager, bool automatic) override;
    void return_stakes(const Paid& refund) override;

  private:
    void deal_to(Hand h);
    void show_count(Hand h);

    RandomSource& random_;
    Deck deck_;
    std::array<std::vector<int>, 2> hands_;
    Wagers wagers_;
    Phase phase_ = Phase::Betting;
    Settlement settlement_;
    std::vector<RoundEvent> events_;
};

} // namespace jkv::baccarat
