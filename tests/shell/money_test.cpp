// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/money.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using jkv::Money;

// Rounds towards minus infinity, not towards zero: -12.50 gives -13 and one cent below zero gives
// -1, while 0.99 gives 0. Integer division in C++ truncates, so on its own it would give -12 and 0
// for those negative amounts. Whole figures such as -3 dollars must stay where they are.
TEST(Money, WholeDollarFigureIsTheFloor) {
    struct Case {
        Money amount;
        std::int64_t figure;
    } cases[] = {
        {Money::cents(1250), 12}, {Money::cents(-1250), -13}, {Money::dollars(10000), 10000},
        {Money::cents(-1), -1},   {Money::cents(99), 0},      {Money::dollars(-3), -3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.amount.floor_dollars(), c.figure) << c.amount.to_text();
}

TEST(Money, ReadsTheLeadingNumberExactly) {
    struct Case {
        const char* text;
        // Counted in ten-thousandths of a dollar, so "0.95" gives 9500. An empty optional means
        // refused text, which differs from zero: "abc" is refused, "1e-99999" gives 0.
        std::optional<std::int64_t> units;
    } cases[] = {
        {"25", 250000},
        {" 12.5", 125000},
        {"30 dollars", 300000},
        {"-4", -40000},
        {"0.95", 9500},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {".5", 5000},
        {"1.00005", 10000},
        {"1.00015", 10002},             // halves to the even last place
        {"100000000001", std::nullopt}, // beyond the largest amount
        {"99999999999999999999999", std::nullopt},
        {"1e3", 10000000},
        {"2.5e-1", 2500},
        {"3E2x", 3000000},
        {"1e", 10000},
        {"1e12", std::nullopt},
        {"1e-9", 0},
        {"0e999", 0},
        {"5e-5", 0},
        {"1.5e-4", 2},
        {"1e99999", std::nullopt},
        {"0.000050000000000000000001", 1}, // just above a half, far past the last place
        {"1202.0000500000000000005", 12020001},
        {"0.0000500000000000000000", 0},
        {"0.00015000000000000000001", 2},
        {"1000000000000e-5", 100000000000},       // the exponent applies before the limit
        {"100000000000.00005", 1000000000000000}, // a half rounds to the even largest amount
        {"100000000000.00006", std::nullopt},
        {"0.000000000000000000000000000001e30", 10000},
        {"-0.00005000001", -1},
        {"00000000000000000000000000012", 120000},
        {"1e-99999", 0},
    };
    for (const auto& c : cases) {
        const auto m = Money::parse_leading(c.text);
        // Has to be an ASSERT: it leaves the test on a mismatch, so the expected value is not
        // dereferenced below when it is empty.
        ASSERT_EQ(m.has_value(), c.units.has_value()) << c.text;
        if (m) {
            EXPECT_EQ(m->units(), *c.units) << c.text;
        }
    }
}

TEST(Money, DecimalFactorsStayExact) {
    // A banker win of 25 at 0.95 a dollar plus the stake.
    EXPECT_EQ((Money::dollars(25).times(Money::cents(95)) + Money::dollars(25)).to_text(), "48.75");
    // The factor is itself a Money, so the product carries the scale twice and is divided by it
    // once: 125000 * 15000 / 10000 = 187500 units, or 18.75.
    EXPECT_EQ(Money::cents(1250).times(Money::cents(150)).to_text(), "18.75");
    // A hundred additions of ten cents make ten dollars, not 9.999...
    Money sum;
    for (int i = 0; i < 100; ++i)
        sum += Money::cents(10);
    EXPECT_EQ(sum, Money::dollars(10));
    // The whole-dollar part is zero here, so the minus sign has to come from the amount itself.
    EXPECT_EQ(Money::cents(-5).to_text(), "-0.05");
}

TEST(Money, ArithmeticOutOfRangeThrowsInsteadOfWrapping) {
    const Money most = Money::from_units(std::numeric_limits<std::int64_t>::max());
    const Money least = Money::from_units(std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(most + Money::from_units(1), std::overflow_error);
    EXPECT_THROW(least - Money::from_units(1), std::overflow_error);
    // The lowest 64-bit value has no positive counterpart: its magnitude is one more than the
    // maximum.
    EXPECT_THROW(-least, std::overflow_error);
    EXPECT_THROW(most * 2, std::overflow_error);
    EXPECT_THROW(most.times(Money::dollars(2)), std::overflow_error);
    // Scaling dollars to units multiplies by 10000, which takes this figure to about ten times the
    // range.
    EXPECT_THROW(Money::dollars(std::numeric_limits<std::int64_t>::max() / 1000),
                 std::overflow_error);
    Money m = most;
    EXPECT_THROW(m += Money::from_units(1), std::overflow_error);
    EXPECT_EQ(m, most); // a refused sum leaves the amount as it was
    // The digits must come out right although this amount cannot be negated.
    EXPECT_EQ(least.to_text(), "-922337203685477.5808");
    EXPECT_EQ((most - most).units(), 0);
}
