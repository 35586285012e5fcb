// SPDX-License-Identifier: GPL-3.0-or-later
#include "chips/stacks.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace jkv {

// Turns money into chips in two ways: wager_chips() breaks an amount down by what the chips are
// worth, while plan_chip_stacks() spends a bankroll by thresholds of its own. The plan,
// stack_colour() and chip_use() share the index ranges of ten chips a colour, and must change
// together.
int chip_dollars(ChipColour colour) {
    switch (colour) {
    case ChipColour::White:
        return 10;
    case ChipColour::Red:
        return 25;
    case ChipColour::Blue:
        return 50;
    }
    return 0;
}

std::vector<ChipColour> wager_chips(Money amount) {
    std::vector<ChipColour> chips;
    std::int64_t left = std::max<std::int64_t>(amount.units(), 0);
    for (const ChipColour c : {ChipColour::Blue, ChipColour::Red, ChipColour::White}) {
        const std::int64_t value = chip_value(c).units();
        // 90 dollars give a blue, a red and a white chip, and the last 5 show nothing. The second
        // bound is the room left in the pile.
        const std::int64_t n = std::min<std::int64_t>(
            left / value, kMostWagerChips - static_cast<std::int64_t>(chips.size()));
        chips.insert(chips.end(), static_cast<std::size_t>(n), c);
        // Takes off the chips the limit cut as well, so that smaller colours don't stand in for
        // them.
        left -= (left / value) * value;
    }
    return chips;
}

ChipColour stack_colour(int k) {
    if (k >= kFirstBlue)
        return ChipColour::Blue;
    if (k >= kFirstRed)
        return ChipColour::Red;
    return ChipColour::White;
}

StackPlan plan_chip_stacks(Money bankroll, int template_left, int template_top) {
    StackPlan plan;
    // The template lies under the first chip of every stack.
    std::map<int, int> top_of{{kNoChip, template_top}};
    Money budget = bankroll;
    int k = kFirstWhite;
    auto add = [&](ChipColour colour, int left, int top) {
        top_of[k] = top;
        plan.chips.push_back({k, colour, left, top});
        ++k;
    };

    while (k < kFirstRed && budget >= Money::dollars(10)) {
        // For chip 0 the index k - 1 is kNoChip, the template's entry: with the template at 1000
        // the whites lie at 925, 850 and so on up to 250.
        add(ChipColour::White, template_left, top_of[k - 1] - 75);
        budget -= Money::dollars(10);
    }
    plan.top_white = k - 1;

    // The red and blue thresholds are 20 and 40, not the chips' values.
    while (k < kFirstBlue && budget >= Money::dollars(20)) {
        // Each red lies 150 below the white of the same height. The whites stop short of ten only
        // when less than 10 is left, so the first red is always chip 10 and its white exists.
        add(ChipColour::Red, template_left + 350, top_of[k - 10] + 150);
        budget -= Money::dollars(20);
    }
    plan.top_red = k - 1;

    while (k <= kLastStackChip && budget >= Money::dollars(40)) {
        add(ChipColour::Blue, template_left + 700, top_of[k - 20]);
        budget -= Money::dollars(40);
    }
    // A bankroll of 130 makes ten whites and one red: the tops are 9, 10 and again 10, as no blue
    // was added.
    plan.top_blue = k - 1;

    plan.stack_count = k;
    return plan;
}

ChipUse chip_use(int k) {
    ChipUse use;
    const bool bottom = k == kFirstWhite || k == kFirstRed || k == kFirstBlue;
    // Using chip 14 makes 13 the top; using chip 10 empties the reds and asks for a rebuild. A
    // placed chip, from 100 up, gives neither.
    if (k > kFirstWhite && k <= kLastStackChip && !bottom)
        use.new_top = k - 1;
    use.rebuild = bottom;
    return use;
}

} // namespace jkv
