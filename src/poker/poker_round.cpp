// SPDX-License-Identifier: GPL-3.0-or-later
#include "poker/poker_round.h"

#include <utility>

namespace jkv::poker {

// Moves a draw poker hand from phase to phase: a wager permits the deal, the draw replaces the
// marked cards and ranks the result, and pay_hand closes the hand for both settle and abandon.
// new_hand brings the machine back to Betting and forfeits a hand still in play. Events queue in
// events_ until take_events empties it, so whoever renders them sees the round as the whole
// command left it.
PokerRound::PokerRound(RandomSource& random, Bankroll& bankroll, WagerRecord& record)
    : WageringRound(bankroll, record), random_(random) {}

bool PokerRound::wager(Money amount) {
    if (!can_wager() || amount <= Money())
        return false;
    // Wagers add up: 10 and then 5 make a stake of 15. StakeChanged carries that total, the charge
    // just the new amount.
    stake_ += amount;
    deal_allowed_ = true;
    report(StakeChanged{stake_});
    report(charge({0, 0, amount}));
    return true;
}

bool PokerRound::place(PlacedWager wager, bool) {
    return wager.place == 0 && wager.position == 0 && this->wager(wager.amount);
}

void PokerRound::return_stakes(const Paid& refund) {
    stake_ = Money();
    deal_allowed_ = false;
    report(StakeChanged{stake_});
    report(refund);
}

bool PokerRound::deal() {
    if (!can_deal())
        return false;
    round_played();
    phase_ = Phase::InPlay;
    for (int place = 0; place < kPlaces; ++place) {
        codes_[place] = deck_.draw_card(random_);
        report(CardDealt{place, codes_[place], false});
    }
    return true;
}

bool PokerRound::toggle_hold(int place) {
    if (place < 0 || place >= kPlaces)
        return false;
    // A mark set before the deal stays, since deal does not touch to_draw_.
    to_draw_[place] = !to_draw_[place];
    report(MarkChanged{place, to_draw_[place], codes_[place] >= 0});
    return true;
}

bool PokerRound::draw() {
    if (!can_draw())
        return false;
    for (int place = 0; place < kPlaces; ++place)
        if (to_draw_[place]) {
            codes_[place] = deck_.draw_card(random_);
            report(CardDealt{place, codes_[place], true});
        }
    ranking_ = rank_hand(codes_);
    phase_ = Phase::Ranked;
    const std::string_view cue = closing_cue(ranking_.hand);
    report(HandRanked{ranking_, payoff_of(ranking_.hand), announcement(ranking_, stake_),
                      std::string(cue), winnings(ranking_.hand, stake_)});
    return true;
}

bool PokerRound::settle() {
    if (phase_ != Phase::Ranked)
        return false;
    pay_hand(true);
    return true;
}

bool PokerRound::abandon() {
    if (phase_ != Phase::Ranked)
        return false;
    pay_hand(false);
    return true;
}

void PokerRound::pay_hand(bool played_out) {
    const Money win = winnings(ranking_.hand, stake_);
    if (!win.is_zero())
        report(pay(win));
    report(RoundSettled{stake_, "Draw poker", result_text(ranking_), win, played_out});
    // Leaving Ranked is what stops a later settle or abandon from paying the hand again.
    phase_ = Phase::Paid;
}

bool PokerRound::new_hand() {
    if (phase_ == Phase::Ranked)
        return false;
    if (phase_ == Phase::InPlay)
        report(RoundSettled{stake_, "Draw poker", std::string(), Money(), false});
    deck_.clear();
    // In Betting there are no cards to clear, and marks already set for the coming hand are kept.
    if (phase_ != Phase::Betting) {
        codes_.fill(-1);
        to_draw_.fill(false);
        report(HandCleared{});
    }
    stake_ = Money();
    deal_allowed_ = false;
    phase_ = Phase::Betting;
    report(StakeChanged{stake_});
    return true;
}

int PokerRound::code_at(int place) const {
    return place >= 0 && place < kPlaces ? codes_[place] : -1;
}

bool PokerRound::marked_to_draw(int place) const {
    return place >= 0 && place < kPlaces && to_draw_[place];
}

std::vector<PokerEvent> PokerRound::take_events() {
    return std::exchange(events_, {});
}

} // namespace jkv::poker
