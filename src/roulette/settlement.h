// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "roulette/bets.h"
#include "shell/money.h"

#include <cstdint>
#include <string>

namespace jkv::roulette {

// What one spin pays and how the table announces it.
struct SpinSettlement {
    Money credit;        // everything the spin puts back into the bankroll, stakes included
    std::string cheer;   // the word of the last winning bet in settlement order, maybe empty
    bool won = false;    // the bankroll's whole-dollar figure changes
    std::string message; // " 17, a Winner! You Win 360 Dollars!" or " 17, not a Winner."
    std::string
        pending_cue;       // set before the message: " 17roul", "37roul", "38roul"; empty on no win
    std::string after_cue; // played after the message: "ahh" on no win, else the cheer word
};

// The credit of every winning bet and the cheer word they leave.
struct Credit {
    Money amount;
    std::string cheer;
};
Credit credit_spin(int code, const Stakes& stakes);

// Settles a spin of the code against the stakes. shown_dollars is the bankroll figure shown when
// the last bet was placed; nothing has won when the new bankroll shows the same figure.
SpinSettlement settle_spin(int code, const Stakes& stakes, Money bankroll_before,
                           std::int64_t shown_dollars);

} // namespace jkv::roulette
