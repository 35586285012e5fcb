// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/bankroll_account.h"
#include "shell/wagering_round.h"

namespace jkv::testing {

// What a round model plays with in a test: a bankroll of 10,000 and an empty record of wagers.
struct RoundMoney {
    Bankroll bankroll;
    WagerRecord record;
};

} // namespace jkv::testing
