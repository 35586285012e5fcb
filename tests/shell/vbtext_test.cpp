/*
 * Checks the conversions between numbers and text: numbers written with a blank where a minus sign
 * would stand, text read by its leading numeric part, and doubles rounded to an int or to no
 * value.
 */
#include "shell/vbtext.h"

#include "shell/money.h"

#include <gtest/gtest.h>

TEST(NumbersInTexts, NonNegativeNumbersCarryALeadingBlank) {
    EXPECT_EQ(jkv::str_num(500), " 500");
    EXPECT_EQ(jkv::str_num(0), " 0");
    EXPECT_EQ(jkv::str_num(-3), "-3");
    EXPECT_EQ(jkv::str_money(jkv::Money::cents(1250)), " 12.5");
    EXPECT_EQ(jkv::str_money(jkv::Money()), " 0");
    EXPECT_EQ(jkv::str_money(-jkv::Money::dollars(3)), "-3");
    EXPECT_EQ(jkv::settings_number(5), " 5 ");
    EXPECT_EQ(jkv::settings_number(-1), "-1 ");
}

TEST(NumbersInTexts, ValTakesTheLeadingNumericPart) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"7", 7},        {"  7 ", 7},    {"abc", 0},     {"", 0},   {"12abc", 12},
        {"-1 ", -1},     {"25.6", 25.6}, {"1e3x", 1000}, {"1e", 1}, {" +4", 4},
        {"\x01\xff", 0}, {".5", 0.5},    {"-", 0},
    };
    // Reading stops where the number does: "1e" gives 1 because an exponent without digits is left
    // out, while "1e3x" gives 1000.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(jkv::val(c.text), c.value) << c.text;
}

TEST(NumbersInTexts, CintRoundsHalfToEven) {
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
    // Ties go to the even neighbour, and a value too large for an int gives nullopt.
    for (const auto& c : cases)
        EXPECT_EQ(jkv::cint(c.value), c.result) << c.value;
}
