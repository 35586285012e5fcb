// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "baccarat/baccarat_round.h"
#include "history/round_record.h"

namespace jkv::baccarat {

// What the history keeps of a coup: each area's wager, the winner (counted), both hands with
// their counts and what came back.
history::RoundRecord history_record(const RoundSettled& settled, std::span<const int> player,
                                    std::span<const int> banker, Money bankroll_after);

} // namespace jkv::baccarat
