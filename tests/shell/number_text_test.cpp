// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/number_text.h"

#include "shell/money.h"

#include <cmath>
#include <gtest/gtest.h>

// Checks how numbers are written into texts and read back out of them. The writing functions put a
// blank where a minus sign would stand, and settings_number adds another behind the number. In the
// other direction leading_number splits the start of a text into sign, digits and power of ten,
// leading_value gives it as a double, and round_half_even turns a double into an int or into
// nothing.
TEST(NumbersInTexts, NonNegativeNumbersCarryALeadingBlank) {
    EXPECT_EQ(jkv::number_text(500), " 500");
    EXPECT_EQ(jkv::number_text(0), " 0");
    EXPECT_EQ(jkv::number_text(-3), "-3");
    EXPECT_EQ(jkv::amount_text(jkv::Money::cents(1250)), " 12.5");
    EXPECT_EQ(jkv::amount_text(jkv::Money()), " 0");
    EXPECT_EQ(jkv::amount_text(-jkv::Money::dollars(3)), "-3");
    EXPECT_EQ(jkv::settings_number(5), " 5 ");
    EXPECT_EQ(jkv::settings_number(-1), "-1 ");
}

// A text without a leading number gives 0, so the result alone does not tell "abc" from "0". An
// exponent mark without digits is left out, which makes "1e" read as 1.
TEST(NumbersInTexts, LeadingValueTakesTheLeadingNumericPart) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"7", 7},        {"  7 ", 7},
        {"abc", 0},      {"", 0},
        {"12abc", 12},   {"-1 ", -1},
        {"25.6", 25.6},  {"1e3x", 1000},
        {"1e", 1},       {" +4", 4},
        {"\x01\xff", 0}, {".5", 0.5},
        {"-", 0},        {"0.1000000000000000000000000001", 0.1},
        {"000123", 123}, {"1.5e-3x", 0.0015},
        {"-.25", -0.25}, {"5.", 5},
        {"2.5E+2", 250}, {"1e-400", 0},
        {".e5", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(jkv::leading_value(c.text), c.value) << c.text;
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Values outside the range of int give
// an empty result, while 2147483647 itself still fits.
TEST(NumbersInTexts, RoundingGoesHalfToEven) {
    struct Case {
        double value;
        std::optional<int> result;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {25.6, 26},
        {0.49, 0},
        {1e12, std::nullopt},
        {-1e12, std::nullopt},
        {2147483647.0, 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jkv::round_half_even(c.value), c.result) << c.value;
}

// Too large a number reads as infinity, which the rounding must refuse instead of converting.
TEST(NumbersInTexts, LeadingValueOfAnOverlargeNumberIsNoInteger) {
    EXPECT_EQ(jkv::leading_value("1e400"), HUGE_VAL);
    EXPECT_EQ(jkv::round_half_even(jkv::leading_value("1e400")), std::nullopt);
}

// The one reading of a leading number that both leading_value and the exact amounts use.
TEST(NumbersInTexts, LeadingNumberKeepsEveryDigitExactly) {
    struct Case {
        const char* text;
        // Kept even when the value is zero, as in "-0.000".
        bool negative;
        // Zeros at both ends are stripped and inner ones kept; zero itself leaves no digits.
        const char* digits;
        // The power of ten for the digits taken as a whole number: "0.0500" is 5 with -2, "1200"
        // is 12 with 2. Huge exponents are held at 1,000,000,000.
        std::int64_t exponent;
        // Characters used from the start of the text, leading blanks included; " -12.50e1x" uses
        // 9.
        std::size_t length;
    } cases[] = {
        {"25", false, "25", 0, 2},
        {" -12.50e1x", true, "125", 0, 9},
        {"\t0.0500", false, "5", -2, 7},
        {"1200", false, "12", 2, 4},
        {"1e", false, "1", 0, 1},
        {"1e+", false, "1", 0, 1},
        {"3E-2 dollars", false, "3", -2, 4},
        {"-0.000", true, "", 0, 6},
        {".5", false, "5", -1, 2},
        {"1.000000000000000000000000001", false, "1000000000000000000000000001", -27, 29},
        {"1e99999999999999", false, "1", 1'000'000'000, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto n = jkv::leading_number(c.text);
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(n->negative, c.negative);
        EXPECT_EQ(n->digits, c.digits);
        EXPECT_EQ(n->exponent, c.exponent);
        EXPECT_EQ(n->length, c.length);
    }
    // At least one digit is required, and a blank may stand before the sign but not after the sign
    // or the point.
    for (const char* none : {"", "abc", "-", "+.", ". 5", "e5", " - 5"})
        EXPECT_FALSE(jkv::leading_number(none).has_value()) << none;
}
