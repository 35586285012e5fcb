// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/number_text.h"

#include "shell/money.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace jkv {

std::string number_text(std::int64_t n) {
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

std::string amount_text(Money m) {
    return m < Money() ? m.to_text() : " " + m.to_text();
}

std::string settings_number(std::int64_t n) {
    return number_text(n) + " ";
}

namespace {
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
// An exponent beyond this reads as this: far past where any value is still 0 or infinite.
constexpr std::int64_t kExponentBound = 1'000'000'000;
} // namespace

std::optional<LeadingNumber> leading_number(std::string_view text) {
    LeadingNumber n;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        n.negative = text[i++] == '-';
    bool any_digit = false;
    std::int64_t point_shift = 0; // digits kept after the decimal point, less zeros dropped
    std::size_t zeros = 0;        // trailing zeros not yet known to be significant
    const auto take = [&](char c, bool after_point) {
        any_digit = true;
        if (c == '0') {
            if (n.digits.empty()) { // a leading zero
                if (after_point)
                    --point_shift;
                return;
            }
            ++zeros;
        } else {
            n.digits.append(zeros, '0');
            zeros = 0;
            n.digits += c;
        }
        if (after_point)
            --point_shift;
    };
    while (i < text.size() && is_digit(text[i]))
        take(text[i++], false);
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i]))
            take(text[i++], true);
    }
    if (!any_digit)
        return std::nullopt;
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool exp_negative = false;
        if (j < text.size() && (text[j] == '-' || text[j] == '+'))
            exp_negative = text[j++] == '-';
        if (j < text.size() && is_digit(text[j])) {
            while (j < text.size() && is_digit(text[j])) {
                exponent = std::min(exponent * 10 + (text[j] - '0'), kExponentBound);
                ++j;
            }
            if (exp_negative)
                exponent = -exponent;
            i = j;
        }
    }
    n.length = i;
    if (n.digits.empty()) {
        n.exponent = 0;
        return n;
    }
    n.exponent = exponent + point_shift + static_cast<std::int64_t>(zeros);
    return n;
}

double leading_value(std::string_view text) {
    const std::optional<LeadingNumber> n = leading_number(text);
    if (!n || n->digits.empty())
        return n && n->negative ? -0.0 : 0.0;
    // The C library rounds a decimal text of any length correctly; no decimal point is written,
    // so its locale plays no part.
    const std::string number =
        (n->negative ? "-" : "") + n->digits + "e" + std::to_string(n->exponent);
    return std::strtod(number.c_str(), nullptr);
}

std::optional<std::int32_t> round_half_even(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    double r = std::nearbyint(value); // the default rounding mode rounds half to even
    if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

} // namespace jkv
