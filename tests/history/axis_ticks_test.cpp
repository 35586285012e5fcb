// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/axis_ticks.h"

#include <gtest/gtest.h>

namespace jkv::history {
namespace {

struct TicksCase {
    std::int64_t low;
    std::int64_t high;
    int max_intervals;
    AxisTicks expected;
};

TEST(RoundTicks, WholeStepsOfOneTwoOrFiveTimesAPowerOfTenWithBoundsOnThem) {
    const TicksCase cases[] = {
        // Counts: from nought, never a step below one.
        {0, 1, 4, {0, 1, 1}},
        {0, 3, 10, {0, 3, 1}},
        {0, 7, 4, {0, 8, 2}},
        {0, 9, 4, {0, 10, 5}},
        {0, 23, 5, {0, 25, 5}},
        {0, 23, 4, {0, 30, 10}},
        {0, 1234, 6, {0, 1500, 500}},
        // Bankrolls: bounds on the step below the lowest and above the highest value.
        {10050, 10960, 10, {10000, 11000, 100}},
        {9995, 10350, 8, {9950, 10350, 50}},
        {9995, 10350, 4, {9800, 10400, 200}},
        {10000, 10200, 2, {10000, 10200, 100}},
        {10001, 10001, 5, {10001, 10002, 1}},
        {123456789, 987654321, 5, {0, 1000000000, 200000000}},
        // Below nought, and given the other way round.
        {-130, -20, 6, {-140, -20, 20}},
        {-25, 40, 3, {-50, 50, 50}},
        {40, -25, 3, {-50, 50, 50}},
        // At least one step, however few are asked for.
        {0, 5, 0, {0, 5, 5}},
        // The whole range of dollars a Money holds.
        {-1'000'000'000'000'000,
         1'000'000'000'000'000,
         4,
         {-1'000'000'000'000'000, 1'000'000'000'000'000, 500'000'000'000'000}},
    };
    for (const TicksCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.low << ".." << c.high << " in " << c.max_intervals);
        const AxisTicks t = round_ticks(c.low, c.high, c.max_intervals);
        EXPECT_EQ(t.low, c.expected.low);
        EXPECT_EQ(t.high, c.expected.high);
        EXPECT_EQ(t.step, c.expected.step);
        EXPECT_EQ(t.count(), (c.expected.high - c.expected.low) / c.expected.step + 1);
        EXPECT_LE(t.count() - 1, std::max(1, c.max_intervals));
    }
}

} // namespace
} // namespace jkv::history
