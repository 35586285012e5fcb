// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include <compare>
#endif
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace jkv {

// An exact amount of dollars in ten-thousandths of a dollar, the way a currency type keeps it.
// Sums and differences are exact; products by decimal factors round half to even at the last place.
// Arithmetic that would leave the 64-bit count throws std::overflow_error instead of wrapping.
class Money {
  public:
    static constexpr std::int64_t kScale = 10000;
    // The largest whole-dollar amount the program accepts anywhere (typed, automatic, paid).
    static constexpr std::int64_t kMaxDollars = 100'000'000'000LL;

    constexpr Money() = default;
    static constexpr Money dollars(std::int64_t whole) { return Money(mul(whole, kScale)); }
    static constexpr Money from_units(std::int64_t units) { return Money(units); }
    // Cents, for literals such as 12.50: Money::cents(1250).
    static constexpr Money cents(std::int64_t c) { return Money(mul(c, kScale / 100)); }

    // Exact decimal reading of the leading number of a text ("12.5", " 30 dollars", "-4").
    // Digits past the fourth decimal are rounded half to even. Nothing when the text has no
    // leading number or its magnitude exceeds kMaxDollars.
    static std::optional<Money> parse_leading(std::string_view text);

    constexpr std::int64_t units() const { return units_; }
    // Whole-dollar figure: the largest whole number not above the amount (12.5 -> 12, -12.5 ->
    // -13).
    constexpr std::int64_t floor_dollars() const {
        std::int64_t q = units_ / kScale;
        if (units_ % kScale != 0 && units_ < 0)
            --q;
        return q;
    }
    constexpr bool is_zero() const { return units_ == 0; }

    // Plain decimal text without trailing zeros: "25", "12.5", "-0.05".
    std::string to_text() const;

    constexpr Money operator+(Money o) const { return Money(add(units_, o.units_)); }
    constexpr Money operator-(Money o) const { return Money(sub(units_, o.units_)); }
    constexpr Money operator-() const { return Money(sub(0, units_)); }
    constexpr Money& operator+=(Money o) { return *this = *this + o; }
    constexpr Money& operator-=(Money o) { return *this = *this - o; }
    constexpr Money operator*(std::int64_t k) const { return Money(mul(units_, k)); }
    // Multiplies by a decimal factor given as an amount (0.95 is Money::cents(95)).
    Money times(Money factor) const;

    constexpr auto operator<=>(const Money&) const = default;

  private:
    constexpr explicit Money(std::int64_t units) : units_(units) {}
    static constexpr std::int64_t add(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r))
            throw std::overflow_error("amount of money out of range");
        return r;
    }
    static constexpr std::int64_t sub(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(a, b, &r))
            throw std::overflow_error("amount of money out of range");
        return r;
    }
    static constexpr std::int64_t mul(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r))
            throw std::overflow_error("amount of money out of range");
        return r;
    }
    std::int64_t units_ = 0;
};

// The count that picks the plural form of a text naming the amount in dollars ("%1 dollars").
constexpr int plural_count(Money m) {
    const std::int64_t dollars = m.floor_dollars() < 0 ? -m.floor_dollars() : m.floor_dollars();
    return dollars > 2147483647 ? 2147483647 : static_cast<int>(dollars);
}

} // namespace jkv
