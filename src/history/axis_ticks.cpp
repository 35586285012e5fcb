// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/axis_ticks.h"

#include <algorithm>
#include <utility>

namespace jkv::history {

namespace {

// Finds round tick marks for an axis by trying ever larger steps until the range fits. C++
// division cuts toward zero, so these helpers round outward: floor_div(-7, 5) is -2, ceil_div(7,
// 5) is 2. Both need b above zero.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

std::int64_t ceil_div(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

} // namespace

AxisTicks round_ticks(std::int64_t low, std::int64_t high, int max_intervals) {
    if (high < low)
        std::swap(low, high);
    if (high == low)
        ++high;
    max_intervals = std::max(1, max_intervals);
    // 1, 2, 5, 10, 20, 50...: a span of 2 * 10^15 needs no step above 10^16.
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t m : {1, 2, 5}) {
            const std::int64_t step = m * power;
            const std::int64_t first = floor_div(low, step);
            const std::int64_t last = ceil_div(high, step);
            // From 3 to 47 in at most 5 intervals, step 5 needs 10 and step 10 needs 5, giving 0
            // to 50.
            if (last - first <= max_intervals || power >= 1'000'000'000'000'000'000LL / 10)
                return {first * step, last * step, step};
        }
    }
}

} // namespace jkv::history
