// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/wagering_round.h"

#include <utility>

namespace jkv {

void WagerRecord::played() {
    // The exchange leaves open_ empty, so a second call for the same round changes nothing.
    if (!open_.empty())
        last_ = std::exchange(open_, {});
}

Money WageringRound::staked_at(int place) const {
    Money sum;
    for (const PlacedWager& w : record_.round_wagers())
        if (w.place == place)
            sum += w.amount;
    return sum;
}

Charged WageringRound::charge(PlacedWager wager) {
    record_.placed(wager);
    return bankroll_.debit(wager.amount);
}

bool WageringRound::take_back() {
    if (!takes_wagers())
        return false;
    // Read before return_stakes() empties the table, as the refund is made from this amount.
    const Money out = staked();
    if (out <= Money())
        return false;
    record_.forget_unplayed();
    // The amount came out of the bankroll moments ago: it goes back whole, never cut.
    return_stakes(bankroll_.refund(out));
    return true;
}

RepeatResult WageringRound::repeat() {
    if (!takes_wagers())
        return RepeatResult::Nothing;
    // A copy, so that the loops below do not depend on the record while place() adds to it.
    const std::vector<PlacedWager> last = record_.last_round_wagers();
    if (last.empty())
        return RepeatResult::Nothing;
    // A trial on local totals: each wager is tested as if the earlier ones already lay on the
    // table, so a refusal leaves table and bankroll untouched. With wagers of 100 and 200 and a
    // balance of 500, the second is tested against 400.
    Money staked_now = staked();
    Money bankroll = bankroll_.balance();
    for (const PlacedWager& w : last) {
        if (!wager_fits(staked_now, bankroll, w.amount))
            return RepeatResult::TooLarge;
        staked_now += w.amount;
        bankroll -= w.amount;
    }
    // The round is asked again before each wager, since place() belongs to the model and may
    // change its state.
    for (const PlacedWager& w : last)
        if (!takes_wagers() || !place(w, false))
            break;
    return RepeatResult::Placed;
}

} // namespace jkv
