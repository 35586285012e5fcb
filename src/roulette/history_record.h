// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/round_record.h"
#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include "roulette/roulette_round.h"
#endif

// What the history keeps of a settled spin.
namespace jkv::roulette {

// "Straight", "Five-number", "Red", ...
QString bet_kind_name(BetKind kind);
// The codes as the player reads them, in wheel-code order: "0 00 1 2 3".
QString codes_text(const std::vector<int>& codes);

// The round's record: each wager with the numbers it covers, the winning number ("17" counted,
// "17 red" told), the credit and the bankroll after it.
history::RoundRecord history_record(const RoundSettled& settled, Money bankroll_after);

// The winning code of a recorded result ("00" is 38); 0 for a text that is none.
int code_of_result(const QString& result);

} // namespace jkv::roulette
