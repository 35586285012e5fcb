/*
 * Lays out a bankroll as three chip stacks and tells what taking a chip does to its stack; it
 * computes positions and indices and makes no widgets.
 */
#include "chips/stacks.h"

#include <map>

namespace jkv {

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

ChipColour stack_colour(int k) {
    if (k >= kFirstBlue)
        return ChipColour::Blue;
    if (k >= kFirstRed)
        return ChipColour::Red;
    return ChipColour::White;
}

StackPlan plan_chip_stacks(Money bankroll, int template_left, int template_top) {
    StackPlan plan;
    // Entry 0 stands for the template, so white chip 1 lies 75 twips above it.
    std::map<int, int> top_of{{0, template_top}};
    Money budget = bankroll;
    int k = 1;
    auto add = [&](ChipColour colour, int left, int top) {
        top_of[k] = top;
        plan.chips.push_back({k, colour, left, top});
        ++k;
    };

    while (k <= 10 && budget >= Money::dollars(10)) {
        add(ChipColour::White, template_left, top_of[k - 1] - 75);
        budget -= Money::dollars(10);
    }
    plan.top_white = k - 1;

    // The red and blue thresholds are 20 and 40, not the chips' values.
    while (k <= 20 && budget >= Money::dollars(20)) {
        // Reds start only after ten whites, so chip k - 10 exists; a bankroll of 150 gives ten
        // whites, two reds and no blue.
        add(ChipColour::Red, template_left + 350, top_of[k - 10] + 150);
        budget -= Money::dollars(20);
    }
    plan.top_red = k - 1;

    while (k <= 30 && budget >= Money::dollars(40)) {
        add(ChipColour::Blue, template_left + 700, top_of[k - 20]);
        budget -= Money::dollars(40);
    }
    plan.top_blue = k - 1;

    plan.stack_count = k - 1;
    return plan;
}

ChipUse chip_use(int k) {
    ChipUse use;
    // k = 12 leaves 11 as the new top; k = 11 leaves none and asks for a rebuild.
    if ((k > 1 && k <= 10) || (k > 11 && k <= 20) || (k > 21 && k <= 30))
        use.new_top = k - 1;
    use.rebuild = k == 1 || k == 11 || k == 21;
    return use;
}

} // namespace jkv
