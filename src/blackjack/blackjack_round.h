// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One blackjack deal after another: the deck, the dealer's hand and the player's two hands with
// their wagers, insurance, doubling, the split, whose turn it is and what the player may do now.
// The player's commands are accepted or refused by the round's own state; what happens is
// appended to a list of events that the table window takes and renders in order. The round runs
// on by itself to the next moment that needs the player (a wager, the insurance answer, an
// action), so its state is always whole, whatever the window is still showing.

#include "blackjack/controls.h"
#include "blackjack/rules.h"
#include "cards/deck.h"
#include "shell/money.h"
#include "shell/wagering_round.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace jkv {
class RandomSource;
}

namespace jkv::blackjack {

// Hands by number: 0 the dealer, 1 hand one, 2 hand two (only after a split).
inline constexpr int kDealer = 0;
inline constexpr int kHandOne = 1;
inline constexpr int kHandTwo = 2;
inline constexpr int kHandCount = 3;

struct Hand {
    std::vector<int> cards; // card codes in dealing order; empty when not in play
    Money wager;            // the dealer's is always 0
    bool in_play() const { return !cards.empty(); }
};

enum class Phase {
    WaitingForWager,
    WagerPlaced,
    InsuranceOffered, // the dealer shows an ace: the player answers yes or no
    PlayerTurn,
};

enum class InsuranceState { None, Taken, Paid };

// What the player may do now; a menu item and its button are always alike.
struct Allowed {
    bool bet = false;
    bool deal = false; // also the shoe
    bool hit = false;
    bool stand = false;
    bool double_down = false;
    bool split = false;
    bool operator==(const Allowed&) const = default;
};

// A place on the felt: the card `index` (0 first) of a hand.
struct CardPlace {
    int hand = 0;
    int index = 0;
    bool operator==(const CardPlace&) const = default;
};

// --- events --------------------------------------------------------------------------------------

// The top chips lock: no chip may raise a wager once a deal has begun.
struct DealStarted {};
// A card from the shoe to its place; the dealer's hole card goes face down, without a slide.
struct CardDealt {
    CardPlace place;
    int code = 0;
    bool face_up = true;
};
// At the split, hand one's second card slides over to be hand two's first.
struct CardMovedToHandTwo {
    int code = 0;
};
struct HoleCardTurned {
    int code = 0;
};
// The hand's score label shows these totals; nothing for a hand without cards (its label is
// only enabled).
struct ScoreShown {
    int hand = 0;
    std::optional<Totals> totals;
};
// A message with its pending cue.
struct Announced {
    Announcement announcement;
};
// The yes/no question; the round waits for answer_insurance().
struct InsuranceAsked {
    Announcement announcement;
};
// A cue played after an announcement ("ahh", "ooh", "bigcheer").
struct CuePlayed {
    std::string cue;
};
// Money taken from the bankroll (a wager, a double, a split, insurance) or paid into it.
using jkv::Charged;
using jkv::Paid;
// The hand's wager now stands at this amount.
struct WagerShown {
    int hand = 0;
    Money amount;
};
// The insurance bought, or none any more.
struct InsuranceShown {
    std::optional<Money> amount;
};
// The hand is settled or abandoned: its cards, score, wager and chips leave the felt.
struct HandCleared {
    int hand = 0;
};
// Hand one is split (the caption says "Hand-One" and the beep sounds).
struct HandSplit {};
// Hand two is now played.
struct HandTwoBegun {};
// The controls change: what may be done, and the one card that answers the mouse.
struct ControlsChanged {
    Allowed allowed;
    std::optional<CardPlace> clickable; // the shoe answers whenever allowed.deal
};

// What became of one wager of a settled deal.
enum class WagerKind { Hand, Insurance };
struct SettledWager {
    WagerKind kind = WagerKind::Hand;
    int hand = 0; // 1 or 2; 1 for insurance
    Money staked; // a doubled hand's whole stake
    Outcome outcome = Outcome::Lose;
    Money paid; // what came back into the bankroll, stake included
    bool operator==(const SettledWager&) const = default;
};
// Every wager of the deal is settled; the deal's record.
struct RoundSettled {
    std::vector<SettledWager> wagers;
    // The cards as they stood when each hand was settled: the dealer's, hand one's, hand two's.
    std::array<std::vector<int>, 3> cards{};
};
// The deal is over: the dealer's cards and the scores go, the captions come back; with sound on
// the window first lets the last message close.
struct DealOver {};
// The table waits for a wager again (the moment for an automatic wager).
struct ReadyForWager {};

using RoundEvent =
    std::variant<DealStarted, CardDealt, CardMovedToHandTwo, HoleCardTurned, ScoreShown, Announced,
                 InsuranceAsked, CuePlayed, Charged, Paid, WagerShown, InsuranceShown, HandCleared,
                 HandSplit, HandTwoBegun, ControlsChanged, RoundSettled, DealOver, ReadyForWager>;

// --- the round -----------------------------------------------------------------------------------

class BlackjackRound : public WageringRound {
  public:
    // Stakes are charged to the bankroll and wins paid into it; the wagers go into the record.
    BlackjackRound(RandomSource& random, Bankroll& bankroll, WagerRecord& record);

    // "Dealer has 21!", "Dealer Stands" and "Dealer Busts" are announced only with sound on.
    void set_sound_on(bool on) { sound_on_ = on; }

    // --- the player's commands; each returns whether it was accepted ---------------------------

    // Adds to hand one's wager before the deal (automatic: placed by automatic betting, which
    // keeps Bet disabled). A positive amount only. Place 0 of stake() is hand one.
    bool wager(Money amount, bool automatic = false);
    // take_back(): hand one's wager back before the deal: the table waits for a wager again.
    bool deal();
    bool answer_insurance(bool yes);
    bool hit();
    bool stand();
    bool double_down();
    bool split();
    // New: both hands and their wagers are lost, the deal is over at once.
    void new_game();

    // The events since the last call, in order.
    std::vector<RoundEvent> take_events();

    // --- what the round holds --------------------------------------------------------------------

    Phase phase() const { return phase_; }
    // A deal is under way (from the deal to the end of its settlement).
    bool deal_active() const {
        return phase_ == Phase::InsuranceOffered || phase_ == Phase::PlayerTurn;
    }
    Allowed allowed() const { return allowed_; }
    // The hand being played: 1 or 2 while the player acts (1 before a deal), 0 while the dealer
    // plays.
    int current_hand() const { return current_; }
    const Hand& hand(int h) const { return hands_.at(static_cast<std::size_t>(h)); }
    Totals totals(int h) const;
    // The dealer's face-up card while the dealer holds cards.
    std::optional<int> dealer_up_card() const;
    bool hole_card_shown() const { return hole_shown_; }
    // Every card taken from the deck this deal, in dealing order, the hole card included.
    std::span<const int> dealt_cards() const { return dealt_; }
    // The cards the player has seen this deal: dealt_cards() without a hole card still face down.
    std::vector<int> seen_cards() const;
    const Deck& deck() const { return deck_; }
    InsuranceState insurance() const { return insurance_; }
    Money insurance_amount() const { return insurance_amount_; }
    bool doubled() const { return doubled_; }
    bool split_made() const { return split_made_; }
    bool takes_wagers() const override {
        return phase_ == Phase::WaitingForWager || phase_ == Phase::WagerPlaced;
    }
    Money staked() const override {
        return phase_ == Phase::WagerPlaced ? hand(kHandOne).wager : Money();
    }

  protected:
    bool place(PlacedWager wager, bool automatic) override;
    void return_stakes(const Paid& refund) override;

  private:
    template <class E> void report(E e) { events_.emplace_back(std::move(e)); }
    int draw();
    void deal_card(int h, bool face_up = true);
    Totals score(int h);
    void announce(const Announcement& a) { report(Announced{a}); }
    void set_moment(Moment m, bool pair = false);
    void set_allowed(Allowed a, std::optional<CardPlace> clickable);
    Hand& hand_mut(int h) { return hands_.at(static_cast<std::size_t>(h)); }

    void continue_deal();
    void settle_insurance();
    void turn_hole_card_over();
    void hit_current();
    void stand_current();
    void start_hand_two();
    void dealer_play();
    void dealer_stands();
    void settle_deal();
    void pay_hand(int h);
    void lose_hand(int h);
    void push_hand(int h);
    void pay_all_hands();
    void clear_hand(int h);
    void new_deal();

    RandomSource& random_;
    Deck deck_;
    std::vector<int> dealt_;
    std::array<Hand, kHandCount> hands_{};
    Phase phase_ = Phase::WaitingForWager;
    Allowed allowed_{.bet = true};
    int current_ = kHandOne;
    int dealer_starting_total_ = 0;
    bool hole_shown_ = false;
    InsuranceState insurance_ = InsuranceState::None;
    Money insurance_amount_;
    bool doubled_ = false;
    bool split_made_ = false;
    bool auto_wager_ = false;
    bool sound_on_ = true;
    std::vector<SettledWager> settled_;
    std::array<std::vector<int>, 3> settled_cards_{};
    void keep_settled_cards(int h);
    std::vector<RoundEvent> events_;
};

} // namespace jkv::blackjack
