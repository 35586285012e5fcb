#include "shell/money.h"

#include <algorithm>
#include <cstdlib>

namespace jkv {

namespace {

__extension__ typedef __int128 i128;

// Rounds num / den (den > 0) to the nearest integer, a half going to the even neighbour.
std::int64_t divide_half_even(i128 num, i128 den) {
    i128 q = num / den;
    i128 r = num % den;
    if (r < 0) {
        r += den;
        q -= 1;
    }
    i128 twice = 2 * r;
    if (twice > den || (twice == den && (q % 2 != 0)))
        q += 1;
    return static_cast<std::int64_t>(q);
}

} // namespace

std::optional<Money> Money::parse_leading(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    i128 whole = 0;
    bool any_digit = false;
    const i128 limit = static_cast<i128>(kMaxDollars);
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        whole = whole * 10 + (text[i] - '0');
        if (whole > limit)
            return std::nullopt;
        any_digit = true;
        ++i;
    }
    i128 frac = 0; // in units of 10^-digits
    i128 frac_den = 1;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            if (frac_den < static_cast<i128>(1'000'000'000'000'000'000LL)) {
                frac = frac * 10 + (text[i] - '0');
                frac_den *= 10;
            }
            any_digit = true;
            ++i;
        }
    }
    if (!any_digit)
        return std::nullopt;
    // An exponent, as a number's leading part may carry one ("1e3" is 1000).
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool exp_negative = false;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) {
            exp_negative = text[j] == '-';
            ++j;
        }
        bool exp_digit = false;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            exponent = std::min(exponent * 10 + (text[j] - '0'), 9999);
            exp_digit = true;
            ++j;
        }
        if (!exp_digit)
            exponent = 0;
        else if (exp_negative)
            exponent = -exponent;
    }
    const i128 max_units = limit * kScale;
    i128 num = (whole * frac_den + frac) * kScale;
    i128 den = frac_den;
    for (int k = 0; k < exponent && num != 0; ++k) {
        num *= 10;
        if (num / den > max_units)
            return std::nullopt;
    }
    for (int k = 0; k > exponent && num != 0; --k) {
        if (den > num * 10) { // already well below the last place: rounds to 0
            num = 0;
            break;
        }
        den *= 10;
    }
    const i128 units = divide_half_even(num, den);
    if (units > max_units)
        return std::nullopt;
    return Money(static_cast<std::int64_t>(negative ? -units : units));
}

std::string Money::to_text() const {
    std::int64_t a = units_ < 0 ? -units_ : units_;
    std::string s = units_ < 0 ? "-" : "";
    s += std::to_string(a / kScale);
    std::int64_t f = a % kScale;
    if (f != 0) {
        std::string digits = std::to_string(f + kScale).substr(1);
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        s += "." + digits;
    }
    return s;
}

Money Money::times(Money factor) const {
    return Money(divide_half_even(static_cast<i128>(units_) * factor.units_, kScale));
}

} // namespace jkv
