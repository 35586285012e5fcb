// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jkv {

class Money;

// A number as the program puts it into texts: one leading blank when not negative (" 500"),
// a minus sign otherwise ("-3").
std::string number_text(std::int64_t n);
// The same for an amount of money (" 12.5", "-3").
std::string amount_text(Money m);

// The leading number of a text, exactly as written: leading blanks (space, tab) skipped, then an
// optional sign, digits with an optional decimal part (at least one digit), and an optional
// exponent ("e" or "E", optional sign, digits; without digits it is not part of the number).
// Whatever follows is ignored. Its value is (negative ? -1 : 1) x digits x 10^exponent.
struct LeadingNumber {
    bool negative = false;
    std::string digits; // significant digits, no leading or trailing zeros; empty for zero
    std::int64_t exponent = 0;
    std::size_t length = 0; // characters of the text that the number takes, blanks included
};
// Nothing when the text does not start with a number.
std::optional<LeadingNumber> leading_number(std::string_view text);

// The numeric value of a text's leading number, the nearest double; no number gives 0.
double leading_value(std::string_view text);

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, 25.6 -> 26).
// Nothing when the value does not fit a 32-bit integer or is not a number.
std::optional<std::int32_t> round_half_even(double value);

// A setting's number as the settings file writes it: number_text followed by one blank (" 5 ").
std::string settings_number(std::int64_t n);

} // namespace jkv
