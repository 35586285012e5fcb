// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One hand of the draw poker machine, without widgets: the stake, the deck, the five places with
// their hold-or-draw marks, the deal, the draw, the ranking and the payment. Each command says
// whether it was accepted and leaves what happened as events for the window to render:
//
//     PokerRound round(random, bankroll, record);
//     round.wager(Money::dollars(10));  // StakeChanged, Charged
//     round.deal();                     // CardDealt five times
//     round.toggle_hold(2);             // MarkChanged: place 2 to be drawn
//     round.draw();                     // CardDealt for each marked place, then HandRanked
//     round.settle();                   // Paid, RoundSettled
//     round.new_hand();                 // HandCleared, StakeChanged
//     for (const PokerEvent& e : round.take_events()) ...
//
// Places are numbered 0 to 4 from the left.

#include "cards/deck.h"
#include "poker/hand.h"
#include "shell/money.h"
#include "shell/wagering_round.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace jkv {
class RandomSource;
}

namespace jkv::poker {

inline constexpr int kPlaces = 5;

// The amount on the wager now.
struct StakeChanged {
    Money stake;
};
// A card went to a place face up: dealt, or drawn in place of a marked one.
struct CardDealt {
    int place;
    int code;
    bool drawn; // a replacement at the draw
};
// A place's mark: to be drawn (its card face down) or held (face up).
struct MarkChanged {
    int place;
    bool to_draw;
    bool card_out; // a card lies on the place (between hands only the mark changes)
};
// The final five cards ranked: the announcement, its cue, the cue after it and what comes back.
struct HandRanked {
    Ranking ranking;
    const Payoff* payoff; // the payoff row; nullptr for a losing hand
    std::string announcement;
    std::string closing_cue;
    Money win;
};
// Stakes taken from the bankroll, and money paid back into it (a win, a stake taken back).
using jkv::Charged;
using jkv::Paid;
// A finished hand, for the record. A hand given up before the draw is forfeited; one ranked but
// not yet paid when the window closed or New came is paid.
struct RoundSettled {
    Money wager;
    std::string kind;    // "Draw poker"
    std::string outcome; // the hand's text: "Two Pair.", "Not a Winning Hand"
    Money paid_back;
    bool played_out = true;
};
// The five places are empty again and every mark is back to hold.
struct HandCleared {};
using PokerEvent = std::variant<StakeChanged, CardDealt, MarkChanged, HandRanked, Charged, Paid,
                                RoundSettled, HandCleared>;

class PokerRound : public WageringRound {
  public:
    enum class Phase {
        Betting, // no hand; Deal once a wager is placed
        InPlay,  // dealt: marking, then the draw
        Ranked,  // drawn and ranked, waiting for the payment
        Paid,    // paid, waiting for the reset
    };

    // Stakes are charged to the bankroll and wins paid into it; the wagers go into the record.
    PokerRound(RandomSource& random, Bankroll& bankroll, WagerRecord& record);

    // --- commands: true when accepted; refused ones change nothing ---------------------------

    // Adds to the wager (Betting only; a non-positive amount is refused).
    bool wager(Money amount);
    // take_back(): the wager back before the deal: stake 0, no deal until the next wager
    // (Betting with a stake only).
    // Five cards from the deck to the five places (Betting, once a wager was placed).
    bool deal();
    // Flips a place between hold and draw, at any time (places 0 to 4 only).
    bool toggle_hold(int place);
    // Replaces every card marked to be drawn and ranks the five (InPlay only).
    bool draw();
    // Pays the ranked hand (Ranked only).
    bool settle();
    // The window goes or New comes while the hand waits to be paid: paid at once (Ranked only).
    bool abandon();
    // Clears the machine for the next hand: deck complete, the stake gone; after a dealt hand
    // the places empty and every mark back to hold. Refused while a ranked hand waits to be paid.
    bool new_hand();

    // --- state ---------------------------------------------------------------------------------

    Phase phase() const { return phase_; }
    bool hand_in_play() const { return phase_ != Phase::Betting; }
    bool can_wager() const { return phase_ == Phase::Betting; }
    bool can_deal() const { return phase_ == Phase::Betting && deal_allowed_; }
    bool can_draw() const { return phase_ == Phase::InPlay; }
    Money stake() const { return stake_; }
    // The card on a place, -1 when none.
    int code_at(int place) const;
    bool marked_to_draw(int place) const;
    const Deck& deck() const { return deck_; }
    std::array<int, kPlaces> codes() const { return codes_; }
    bool takes_wagers() const override { return can_wager(); }
    Money staked() const override { return stake_; }

    // The events since the last call, oldest first.
    std::vector<PokerEvent> take_events();

  protected:
    bool place(PlacedWager wager, bool automatic) override;
    void return_stakes(const Paid& refund) override;

  private:
    void report(PokerEvent event) { events_.push_back(std::move(event)); }
    void pay_hand(bool played_out);

    RandomSource& random_;
    Deck deck_;
    Phase phase_ = Phase::Betting;
    Money stake_;
    bool deal_allowed_ = false;
    std::array<int, kPlaces> codes_{-1, -1, -1, -1, -1};
    std::array<bool, kPlaces> to_draw_{};
    Ranking ranking_;
    std::vector<PokerEvent> events_;
};

} // namespace jkv::poker
