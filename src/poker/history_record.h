// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/round_record.h"
#include "poker/poker_round.h"

#include <array>

namespace jkv::poker {

// What the history keeps of a hand: the wager, the final hand's name (counted), its five cards
// and the player's hold.
history::RoundRecord history_record(const RoundSettled& settled,
                                    const std::array<int, kPlaces>& cards, Money bankroll_after,
                                    std::vector<history::DecisionRecord> decisions = {});

} // namespace jkv::poker
