// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "blackjack/blackjack_round.h"
#include "history/round_record.h"

namespace jkv::blackjack {

// What the history keeps of a deal: each hand's and the insurance's wager with its outcome, the
// hands' outcomes (counted: "Win", "Push", "Lose", "Win / Lose" after a split), what came back
// and the player's decisions.
history::RoundRecord history_record(const RoundSettled& settled, Money bankroll_after,
                                    std::vector<history::DecisionRecord> decisions = {});

} // namespace jkv::blackjack
