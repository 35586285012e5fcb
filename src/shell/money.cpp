// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/money.h"

#include "shell/number_text.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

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
    if (q > std::numeric_limits<std::int64_t>::max() ||
        q < std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("amount of money out of range");
    return static_cast<std::int64_t>(q);
}

} // namespace

std::optional<Money> Money::parse_leading(std::string_view text) {
    const std::optional<LeadingNumber> n = leading_number(text);
    if (!n)
        return std::nullopt;
    const std::string& d = n->digits;
    const i128 max_units = static_cast<i128>(kMaxDollars) * kScale;
    constexpr std::int64_t kMaxUnitDigits = 16; // max_units has 16 digits
    // The amount in units is d x 10^shift; its whole part has d.size() + shift digits.
    const std::int64_t shift = n->exponent + 4;
    const std::int64_t whole_digits = static_cast<std::int64_t>(d.size()) + shift;
    if (d.empty() || whole_digits < 0)
        return Money(); // zero, or below a tenth of the last place
    if (whole_digits > kMaxUnitDigits)
        return std::nullopt;
    const std::size_t kept = static_cast<std::size_t>(
        std::min<std::int64_t>(whole_digits, static_cast<std::int64_t>(d.size())));
    i128 units = 0;
    for (std::size_t k = 0; k < kept; ++k)
        units = units * 10 + (d[k] - '0');
    for (std::int64_t k = static_cast<std::int64_t>(d.size()); k < whole_digits; ++k)
        units *= 10;
    if (kept < d.size()) {
        // d has no trailing zeros: digits past the first dropped one make it more than a half.
        const char first = d[kept];
        const bool more = kept + 1 < d.size();
        if (first > '5' || (first == '5' && (more || units % 2 != 0)))
            ++units;
    }
    if (units > max_units)
        return std::nullopt;
    return Money(static_cast<std::int64_t>(n->negative ? -units : units));
}

std::string Money::to_text() const {
    // Unsigned, so that the most negative count has a magnitude too.
    const std::uint64_t a =
        units_ < 0 ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
    std::string s = units_ < 0 ? "-" : "";
    const auto scale = static_cast<std::uint64_t>(kScale);
    s += std::to_string(a / scale);
    const std::uint64_t f = a % scale;
    if (f != 0) {
        std::string digits = std::to_string(f + scale).substr(1);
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
