// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/money.h"

#include <vector>

namespace jkv {

// The three chip colours and what each is worth.
enum class ChipColour { White, Red, Blue };

int chip_dollars(ChipColour colour); // 10, 25, 50
inline Money chip_value(ChipColour colour) {
    return Money::dollars(chip_dollars(colour));
}

// The chips a wager placed without them (typed, repeated, automatic) shows: the stacks' values
// taken greedily, the largest that still fits first; a remainder below the smallest shows none.
// A pile shows at most as many chips as a full stack holds: the first of the greedy choice.
inline constexpr int kMostWagerChips = 10;
std::vector<ChipColour> wager_chips(Money amount);

// Indices of the `Coin` collection: 0-9 white, 10-19 red, 20-29 blue, 100 + n the chip laid on
// the table n-th (from 0); kNoChip names none.
inline constexpr int kFirstWhite = 0;
inline constexpr int kFirstRed = 10;
inline constexpr int kFirstBlue = 20;
inline constexpr int kLastStackChip = 29;
inline constexpr int kFirstPlaced = 100;
inline constexpr int kNoChip = -1;

// The colour of a stack chip by its index (0-29).
ChipColour stack_colour(int k);

// One chip of a stack, as the stack builder lays it out (twips, in the template's container).
struct StackChip {
    int index;
    ChipColour colour;
    int left;
    int top;
};

// The three stacks built from a bankroll. Only the top chips are enabled; a colour that gets no
// chip keeps the top index of the previous colour (or kNoChip).
struct StackPlan {
    std::vector<StackChip> chips; // in the order they are created, index 0 upward
    int top_white = kNoChip;
    int top_red = kNoChip;
    int top_blue = kNoChip;
    int stack_count = 0;
};

// White while the budget is at least 10 (budget -= 10), red while at least 20 (budget -= 20),
// blue while at least 40 (budget -= 40): a bankroll of 700 or more fills all three stacks.
StackPlan plan_chip_stacks(Money bankroll, int template_left, int template_top);

// What using stack chip k for a wager does to its stack.
struct ChipUse {
    int new_top = kNoChip; // the chip that becomes the enabled top (kNoChip: none)
    bool rebuild = false;  // the last chip of its stack: all three are built again
};
ChipUse chip_use(int k);

} // namespace jkv
