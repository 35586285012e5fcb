// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player's bankroll: one exact account that every table's round charges its stakes to and
// pays its wins into, carried from table to table. The largest bankroll the program keeps is a
// cap inside it: a win beyond it is cut, and the payment says by how much.

#include "shell/money.h"

#include <string>

namespace jkv {

// The bankroll at start-up and after New.
inline constexpr Money kStartingBankroll = Money::dollars(10000);
// The largest bankroll the program keeps: wins are paid up to it.
inline constexpr Money kLargestBankroll = Money::dollars(Money::kMaxDollars);

// Whether adding amount to a wager of `staked`, taken from `bankroll`, stays within the amounts
// the program keeps.
bool wager_fits(Money staked, Money bankroll, Money amount);

// A win paid into the bankroll, up to kLargestBankroll: the new bankroll and what was not paid.
// A bankroll already above the largest (it cannot get there by wins) keeps what it has.
struct BankrollPayment {
    Money bankroll;
    Money unpaid;
};
BankrollPayment pay_into_bankroll(Money bankroll, Money win);
// The message of a win cut at the largest bankroll.
std::string bankroll_cut_text(Money unpaid);

// A round's event: a stake taken from the bankroll, and the bankroll after it.
struct Charged {
    Money amount;
    Money bankroll;
    bool operator==(const Charged&) const = default;
};
// A round's event: money the round paid into the bankroll (a win, a stake back), the part of it
// the largest bankroll kept out, and the bankroll after it.
struct Paid {
    Money amount;
    Money unpaid;
    Money bankroll;
    bool operator==(const Paid&) const = default;
};

class Bankroll {
  public:
    explicit Bankroll(Money balance = kStartingBankroll) : balance_(balance) {}

    Money balance() const { return balance_; }
    // Whether a wager of amount on top of `staked` may be taken from this bankroll.
    bool fits(Money staked, Money amount) const { return wager_fits(staked, balance_, amount); }

    // A stake taken from the bankroll.
    Charged debit(Money amount);
    // A win paid in, up to the largest bankroll.
    Paid credit(Money win);
    // Money that came out moments ago (a wager taken back) goes back whole, never cut.
    Paid refund(Money amount);
    // New: the bankroll starts afresh (at 10,000 unless told otherwise).
    void reset(Money balance = kStartingBankroll) { balance_ = balance; }

  private:
    Money balance_;
};

} // namespace jkv
