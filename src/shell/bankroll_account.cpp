// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/bankroll_account.h"
#include "shell/number_display.h"

#include <QCoreApplication>
#include <QString>

namespace jkv {

bool wager_fits(Money staked, Money bankroll, Money amount) {
    // Wager and bankroll both stay within the largest amount (the bankroll above by
    // pay_into_bankroll, below by this), so that a win of many times the wager cannot overflow.
    return amount <= kLargestBankroll && staked <= kLargestBankroll - amount &&
           bankroll >= -kLargestBankroll + amount;
}

BankrollPayment pay_into_bankroll(Money bankroll, Money win) {
    if (win <= Money())
        return {bankroll + win, Money()};
    const Money room = bankroll >= kLargestBankroll ? Money() : kLargestBankroll - bankroll;
    if (win <= room)
        return {bankroll + win, Money()};
    return {bankroll + room, win - room};
}

std::string bankroll_cut_text(Money unpaid) {
    return QCoreApplication::translate(
               "Bankroll",
               "The bankroll is full at %1 dollars. %2 dollars of this win were not paid.", nullptr,
               plural_count(unpaid))
        .arg(display_amount(kLargestBankroll), display_amount(unpaid))
        .toStdString();
}

Charged Bankroll::debit(Money amount) {
    balance_ -= amount;
    return {amount, balance_};
}

Paid Bankroll::credit(Money win) {
    const BankrollPayment paid = pay_into_bankroll(balance_, win);
    balance_ = paid.bankroll;
    return {win, paid.unpaid, balance_};
}

Paid Bankroll::refund(Money amount) {
    balance_ += amount;
    return {amount, Money(), balance_};
}

} // namespace jkv
