// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every bet of the casino returns on average, worked out exactly from each table's own
// rules: the slot machine from its outcome table, each roulette bet over the 38 pockets, the
// three baccarat bets over every coup a full deck can deal. Draw poker's return under best
// play is poker/machine_return.h.
//
// A return is per unit wagered with the stake included: 0.9474 means 94.74 % comes back.
//
// Plain C++; no widgets.

#include "roulette/layout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jkv::odds {

struct SlotOdds {
    // Multiples of the wager, summed over the draws with their weights: return = total / draws.
    std::int64_t total = 0;
    std::int64_t winning = 0; // weight of the draws that pay anything
    std::int64_t draws = 0;
    double expected_return() const { return static_cast<double>(total) / draws; }
    double hit_frequency() const { return static_cast<double>(winning) / draws; }
};
// The draws r = random_upto(171) and the second draw k weighted as the machine makes them.
SlotOdds slot_odds();
// The weight of value v of random_upto(n), in halves of 1 / n: 1 for 0 and n, 2 in between.
int upto_weight(int n, int v);

struct RouletteBetOdds {
    roulette::BetKind kind;
    std::string name;   // "Straight", "Split", ... "Black"
    std::string payout; // "35:1"
    int bets = 0;       // how many different bets of the kind the layout takes
    int covered = 0;    // numbers one bet covers (the same for every bet of a kind)
    // Return per unit wagered, the lowest and highest among the kind's bets (equal here).
    double lowest = 0;
    double highest = 0;
};
// One entry per kind of bet, in the order of BetKind: every spot of the layout and every split,
// corner and six-line a chip can make, each settled on each of the 38 codes, all equally
// likely.
std::vector<RouletteBetOdds> roulette_odds();

struct BaccaratOdds {
    // Ordered deals of six cards from a full deck, counted by winner; the coup uses four to six
    // of them.
    std::int64_t banker = 0;
    std::int64_t player = 0;
    std::int64_t tie = 0;
    std::int64_t deals = 0;
    // Return per unit wagered on each area: a banker win pays 0.95 to 1, the player's 1 to 1,
    // a tie 9 to 1; a tie loses the player and banker wagers.
    double banker_return = 0;
    double player_return = 0;
    double tie_return = 0;
    double chance(std::int64_t count) const { return static_cast<double>(count) / deals; }
};
BaccaratOdds baccarat_odds();

} // namespace jkv::odds
