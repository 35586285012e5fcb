#pragma once

#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include <compare>
#endif
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jkv {

// An exact amount of dollars in ten-thousandths of a dollar, the way a currency type keeps it.
// Sums and differences are exact; products by decimal factors round half to even at the last place.
class Money {
  public:
    static constexpr std::int64_t kScale = 10000;
    // The largest whole-dollar amount the program accepts anywhere (typed, automatic, paid).
    static constexpr std::int64_t kMaxDollars = 100'000'000'000LL;

    constexpr Money() = default;
    static constexpr Money dollars(std::int64_t whole) { return Money(whole * kScale); }
    static constexpr Money from_units(std::int64_t units) { return Money(units); }
    // Cents, for literals such as 12.50: Money::cents(1250).
    static constexpr Money cents(std::int64_t c) { return Money(c * (kScale / 100)); }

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

    constexpr Money operator+(Money o) const { return Money(units_ + o.units_); }
    constexpr Money operator-(Money o) const { return Money(units_ - o.units_); }
    constexpr Money operator-() const { return Money(-units_); }
    constexpr Money& operator+=(Money o) {
        units_ += o.units_;
        return *this;
    }
    constexpr Money& operator-=(Money o) {
        units_ -= o.units_;
        return *this;
    }
    constexpr Money operator*(std::int64_t k) const { return Money(units_ * k); }
    // Multiplies by a decimal factor given as an amount (0.95 is Money::cents(95)).
    Money times(Money factor) const;

    constexpr auto operator<=>(const Money&) const = default;

  private:
    constexpr explicit Money(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

} // namespace jkv
