#include "shell/money.h"

#include <gtest/gtest.h>

using jkv::Money;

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
    };
    for (const auto& c : cases) {
        const auto m = Money::parse_leading(c.text);
        ASSERT_EQ(m.has_value(), c.units.has_value()) << c.text;
        if (m) {
            EXPECT_EQ(m->units(), *c.units) << c.text;
        }
    }
}

TEST(Money, DecimalFactorsStayExact) {
    // A banker win of 25 at 0.95 a dollar plus the stake.
    EXPECT_EQ((Money::dollars(25).times(Money::cents(95)) + Money::dollars(25)).to_text(), "48.75");
    EXPECT_EQ(Money::cents(1250).times(Money::cents(150)).to_text(), "18.75");
    // A hundred additions of ten cents make ten dollars, not 9.999...
    Money sum;
    for (int i = 0; i < 100; ++i)
        sum += Money::cents(10);
    EXPECT_EQ(sum, Money::dollars(10));
    EXPECT_EQ(Money::cents(-5).to_text(), "-0.05");
}
