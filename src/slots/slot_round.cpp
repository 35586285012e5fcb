// SPDX-License-Identifier: GPL-3.0-or-later
#include "slots/slot_round.h"

#include "shell/number_display.h"
#include "shell/number_text.h"
#include "shell/random_source.h"

#include <utility>

namespace jkv::slot_machine {

namespace {
// A winning message takes precedence; otherwise the target symbols are joined in array order, with
// the comma placed before each symbol but the first.
std::string outcome_record(const Outcome& o) {
    if (!o.message.empty())
        return o.message;
    std::string text;
    for (int code : o.target)
        text += (text.empty() ? "" : ", ") + cell_symbol(code);
    return text;
}
} // namespace

SlotRound::SlotRound(RandomSource& random, Bankroll& bankroll, WagerRecord& record)
    : WageringRound(bankroll, record), random_(random) {}

bool SlotRound::draw_start_positions() {
    if (playing())
        return false;
    for (int& p : reels_.pos)
        p = start_position(round_upto(13, random_.next()));
    report(ReelsMoved{reels_.pos});
    return true;
}

bool SlotRound::wager(Money amount) {
    if (!can_wager() || amount <= Money())
        return false;
    // Saved on the first coin only: a second coin would save the true that the first one set, and
    // taking the stake back would then leave a pull allowed.
    if (stake_.is_zero())
        pull_allowed_before_stake_ = pull_allowed_;
    stake_ += amount;
    pull_allowed_ = true;
    report(StakeChanged{stake_});
    report(charge({0, 0, amount}));
    return true;
}

// The machine has a single betting spot, so anything but place 0, position 0 is refused; the
// automatic flag makes no difference.
bool SlotRound::place(PlacedWager wager, bool) {
    return wager.place == 0 && wager.position == 0 && this->wager(wager.amount);
}

// After a settled play no pull is allowed; staking 25 allows one, and taking the 25 back forbids
// it again.
void SlotRound::return_stakes(const Paid& refund) {
    stake_ = Money();
    pull_allowed_ = pull_allowed_before_stake_;
    report(StakeChanged{stake_});
    report(refund);
}

bool SlotRound::pull() {
    if (!can_pull())
        return false;
    round_played();
    phase_ = Phase::ArmDown;
    return true;
}

bool SlotRound::release_arm() {
    if (phase_ != Phase::ArmDown)
        return false;
    const int r = round_upto(kOutcomeDraw, random_.next());
    const int n = second_draw_range(r);
    // The second number is drawn only when the first calls for it; k = 0 means there was none.
    const int k = n > 0 ? round_upto(n, random_.next()) + 1 : 0;
    outcome_ = draw_outcome(r, k);
    reels_.target = outcome_.target;
    reels_.spin_speed = 1;
    next_tick_ms_ = 1;
    phase_ = Phase::Spinning;
    report(OutcomeDrawn{outcome_.cue});
    return true;
}

bool SlotRound::spin_tick() {
    if (phase_ != Phase::Spinning)
        return false;
    if (first_tick(reels_))
        for (int reel : {kRight, kMiddle, kLeft})
            reels_.delay[reel] = round_upto(5, random_.next());
    // Read before spin_step(), which works on the same state. Once the run-up is over, the last
    // interval set stays in force.
    const bool run_up = reels_.spin_speed < kRunUpEnd;
    const bool stopped = spin_step(reels_);
    if (run_up)
        next_tick_ms_ = tick_interval(reels_.spin_speed);
    report(ReelsMoved{reels_.pos});
    if (stopped) {
        phase_ = Phase::Stopped;
        const Money won = win();
        // Nothing is paid yet; settle() does that. A stake of 25 at multiplier 8 announces 200
        // with "jingle2", at 7 it would be 175 with "jingle1".
        if (won.is_zero())
            report(ReelsStopped{});
        else
            report(ReelsStopped{won, win_text(outcome_.message, display_amount_text(won)),
                                outcome_.multiplier >= 8 ? "jingle2" : "jingle1"});
    }
    return true;
}

bool SlotRound::settle() {
    if (phase_ != Phase::Stopped)
        return false;
    finish(true);
    return true;
}

bool SlotRound::abandon() {
    switch (phase_) {
    case Phase::Ready:
        return false;
    case Phase::ArmDown:
        // Reported before the stake is cleared, so the record keeps the forfeited amount.
        report(RoundSettled{stake_, "Pull", std::string(), 0, Money(), false});
        stake_ = Money();
        pull_allowed_ = false;
        phase_ = Phase::Ready;
        report(StakeChanged{stake_});
        return true;
    case Phase::Spinning:
        // The reels jump to their targets without a ReelsStopped, so no win is announced, though
        // finish() still pays it.
        reels_.pos = reels_.target;
        report(ReelsMoved{reels_.pos});
        break;
    case Phase::Stopped:
        break;
    }
    finish(false);
    return true;
}

bool SlotRound::new_game() {
    if (playing())
        return false;
    stake_ = Money();
    outcome_ = Outcome();
    report(StakeChanged{stake_});
    return true;
}

// Shared by settle() and abandon(). The win is worked out first because it depends on the stake
// and outcome cleared below.
void SlotRound::finish(bool played_out) {
    const Money won = win();
    if (!won.is_zero())
        report(pay(won));
    report(RoundSettled{stake_, "Pull", outcome_record(outcome_), outcome_.multiplier, won,
                        played_out});
    stake_ = Money();
    outcome_ = Outcome();
    pull_allowed_ = false;
    phase_ = Phase::Ready;
    report(StakeChanged{stake_});
}

std::vector<SlotEvent> SlotRound::take_events() {
    // Leaves the queue empty, so each event is handed out once.
    return std::exchange(events_, {});
}

} // namespace jkv::slot_machine
