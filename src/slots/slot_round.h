// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One play of the slot machine, without widgets: the stake in the coin slot, the pull, the outcome
// draw, the reels' animation tick by tick and the settlement. Each command says whether it was
// accepted and leaves what happened as events for the window to render:
//
//     SlotRound round(random, bankroll, record);
//     round.wager(Money::dollars(25));  // StakeChanged, Charged
//     round.pull();                     // the arm goes down
//     round.release_arm();              // OutcomeDrawn
//     while (round.spin_tick()) ...     // ReelsMoved every tick, ReelsStopped at the end
//     round.settle();                   // Paid, StakeChanged, RoundSettled
//     for (const SlotEvent& e : round.take_events()) ...

#include "shell/money.h"
#include "shell/wagering_round.h"
#include "slots/outcome.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace jkv {
class RandomSource;
}

namespace jkv::slot_machine {

// The amount in the coin slot now.
struct StakeChanged {
    Money stake;
};
// The outcome has been drawn: the reels' targets are set; cue is the pending announcement cue
// ("slot1"), empty for a losing row.
struct OutcomeDrawn {
    std::string cue;
};
// The reels show these positions (left, middle, right).
struct ReelsMoved {
    std::array<int, 3> positions{};
};
// Every reel is on its target. A win has its announcement ("Three Bars! You Win 500 Dollars!")
// and the jingle queued after it; a losing play has neither.
struct ReelsStopped {
    Money win;
    std::string announcement;
    std::string jingle;
};
// Stakes taken from the bankroll, and money paid back into it (a win, a stake taken back).
using jkv::Charged;
using jkv::Paid;
// A finished play, for the record: the wager, what the reels showed and what came back. A play
// abandoned after the outcome was drawn is still paid; one abandoned before is forfeited.
struct RoundSettled {
    Money wager;
    std::string kind;    // "Pull"
    std::string outcome; // "Three Bars!", or the symbols of a losing row: "Lemon, Bar, Bar"
    int multiplier = 0;
    Money paid_back;
    bool played_out = true; // false when the window closed or New came before the end
};
using SlotEvent =
    std::variant<StakeChanged, OutcomeDrawn, ReelsMoved, ReelsStopped, Charged, Paid, RoundSettled>;

class SlotRound : public WageringRound {
  public:
    enum class Phase {
        Ready,    // taking wagers; a pull is allowed once something went in (or after New)
        ArmDown,  // pulled, the outcome not yet drawn
        Spinning, // outcome drawn, the reels running
        Stopped,  // reels on their targets, waiting for the settlement
    };

    // Stakes are charged to the bankroll and wins paid into it; the wagers go into the record.
    SlotRound(RandomSource& random, Bankroll& bankroll, WagerRecord& record);

    // --- commands: true when accepted; refused ones change nothing ---------------------------

    // The reels' places when the machine comes up: whole symbols (positions 0 to 14).
    bool draw_start_positions();
    // Adds to the coin slot (Ready only; a non-positive amount is refused).
    bool wager(Money amount);
    // take_back(): the coin slot's wager back before the pull: stake 0, a pull allowed as before
    // the first coin went in (Ready with a stake only).
    // Starts a play (Ready, with a pull allowed).
    bool pull();
    // The arm is back up: the outcome is drawn and the reels start (ArmDown only).
    bool release_arm();
    // One tick of the reels (Spinning only); the first tick draws the start delays.
    bool spin_tick();
    // Pays the play and opens the machine for the next wager (Stopped only).
    bool settle();
    // The play ends before its settlement (window closed, New): a drawn outcome is paid at once,
    // an undrawn one forfeits the stake. Refused when no play runs.
    bool abandon();
    // New Game: the coin slot is emptied without refund; whether a pull is allowed stays. Refused
    // while a play runs (abandon it first).
    bool new_game();

    bool takes_wagers() const override { return can_wager(); }
    Money staked() const override { return stake_; }

    // --- state ---------------------------------------------------------------------------------

    Phase phase() const { return phase_; }
    bool can_wager() const { return phase_ == Phase::Ready; }
    bool can_pull() const { return phase_ == Phase::Ready && pull_allowed_; }
    bool playing() const { return phase_ != Phase::Ready; }
    Money stake() const { return stake_; }
    // 0 between plays; the drawn outcome's multiplier from the draw to the settlement.
    int multiplier() const { return outcome_.multiplier; }
    const std::array<int, 3>& positions() const { return reels_.pos; }
    const std::array<int, 3>& targets() const { return reels_.target; }
    // How long until the next tick: 1 ms for the first, then the interval the last tick set.
    int next_tick_ms() const { return next_tick_ms_; }
    Money win() const { return stake_ * outcome_.multiplier; }

    // The events since the last call, oldest first.
    std::vector<SlotEvent> take_events();

  protected:
    bool place(PlacedWager wager, bool automatic) override;
    void return_stakes(const Paid& refund) override;

  private:
    void report(SlotEvent event) { events_.push_back(std::move(event)); }
    void finish(bool played_out);

    RandomSource& random_;
    Phase phase_ = Phase::Ready;
    Money stake_;
    bool pull_allowed_ = false;
    bool pull_allowed_before_stake_ = false;
    Outcome outcome_;
    SpinState reels_;
    int next_tick_ms_ = 1;
    std::vector<SlotEvent> events_;
};

} // namespace jkv::slot_machine
