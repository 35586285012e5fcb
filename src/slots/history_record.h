// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/round_record.h"
#include "slots/slot_round.h"

namespace jkv::slot_machine {

// What the history keeps of a play: the coin-slot wager, the reels' row (the winning line's name
// counted, or "No win") and what came back.
history::RoundRecord history_record(const RoundSettled& settled, Money bankroll_after);

} // namespace jkv::slot_machine
