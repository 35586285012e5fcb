// SPDX-License-Identifier: GPL-3.0-or-later
#include "roulette/roulette_round.h"
#include "support/draws.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace jkv::roulette {
namespace {

// The smallest r that draws code k or above, found from the nominal edge (k - 1) / 38.
double first_r_of(int k) {
    return testing::first_r_of(k, static_cast<double>(k - 1) / kCodeCount, winning_code_for);
}

TEST(WinningCode, EveryCodeCoversOneThirtyEighthOfTheUnitInterval) {
    for (int k = 1; k <= kCodeCount; ++k) {
        SCOPED_TRACE(k);
        const double first = first_r_of(k);
        const double end = k < kCodeCount ? first_r_of(k + 1) : 1.0;
        EXPECT_EQ(winning_code_for(first), k);
        EXPECT_EQ(winning_code_for(std::nextafter(end, 0.0)), k);
        EXPECT_NEAR(first, (k - 1.0) / kCodeCount, 1e-15);
        EXPECT_NEAR(end - first, 1.0 / kCodeCount, 1e-15);
    }
}

TEST(WinningCode, EndsOfTheUnitInterval) {
    struct Row {
        double r;
        int code;
    };
    const Row rows[] = {{0.0, 1},
                        {std::nextafter(1.0, 0.0), kDoubleZeroCode},
                        {1.0 / kCodeCount, 2},
                        {36.0 / kCodeCount, kZeroCode},
                        {1.0, 0},
                        {-0.0001, 0}};
    for (const Row& row : rows)
        EXPECT_EQ(winning_code_for(row.r), row.code) << row.r;
}

// Pearson's statistic of the counts against a uniform spread.
double chi_square(const std::array<long, kCodeCount + 1>& counts, long draws) {
    const double expected = static_cast<double>(draws) / kCodeCount;
    double sum = 0;
    for (int code = 1; code <= kCodeCount; ++code)
        sum += (counts[code] - expected) * (counts[code] - expected) / expected;
    return sum;
}

TEST(WinningCode, TheRealSourceSpreadsEvenlyOverTheThirtyEightPockets) {
    // The 0.1 % point of the chi-square distribution with 37 degrees of freedom.
    constexpr double kCritical = 69.35;
    constexpr long kDraws = 380'000;
    MersenneRandom random(20240611);
    std::array<long, kCodeCount + 1> fair{};
    std::array<long, kCodeCount + 1> rounded{};
    for (long i = 0; i < kDraws; ++i) {
        const double r = random.next();
        ++fair[winning_code_for(r)];
        // The rounding draw, whose two end pockets are half as wide.
        ++rounded[round_upto(kCodeCount - 1, r) + 1];
    }
    EXPECT_EQ(fair[0], 0);
    EXPECT_LT(chi_square(fair, kDraws), kCritical);
    // The same draws through half-size end pockets fail by a wide margin.
    EXPECT_GT(chi_square(rounded, kDraws), 20 * kCritical);
}

} // namespace
} // namespace jkv::roulette
