// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the advice of a table tells the player, in words: a leading sentence, then one line for
// each play weighed, the best one marked. The blackjack and poker advisers fill it; the advice
// panel shows it and gives the screen reader the same words as one announcement.
//
// Figures reach the player as money per dollar wagered, rounded to the cent: "10 cents",
// "less than a cent", "$4.07".

#include "shell/money.h"

#include <QString>
#include <vector>

namespace jkv {

struct AdviceLine {
    QString text; // "Hit: loses 44 cents per dollar"
    bool best = false;
    bool operator==(const AdviceLine&) const = default;
};

struct AdviceText {
    QString sentence; // "Hit. Standing on 16 against a 10 costs 10 cents more per dollar."
    std::vector<AdviceLine> lines;
    bool empty() const { return sentence.isEmpty(); }
    // The sentence and every line, the best one said to be best, as one line of text.
    QString spoken() const;
    bool operator==(const AdviceText&) const = default;
};

// An expected figure per unit wagered as an exact amount per dollar, to the nearest
// ten-thousandth.
Money per_dollar(double figure);
// What a play is expected to lose against another, in money, for a wager: (best - chosen) x
// wager, never below zero.
Money expected_cost(double best_figure, double chosen_figure, Money wager);

// An amount per dollar as the player reads it, without its sign: "10 cents", "1 cent", "less than
// a cent" (below half a cent, not zero), "no money" (zero), "$1.25".
QString per_dollar_text(Money amount);
// A play's expected gain per dollar: "wins 5 cents per dollar", "loses 44 cents per dollar",
// "breaks even".
QString gain_text(Money gain);
// A play's expected return per dollar, the wager included: "returns $4.07 per dollar".
QString return_text(Money expected_return);
// A line of the advice, marked best when it is: "Hit: loses 44 cents per dollar (best)".
QString marked_line(const AdviceLine& line);

// What a bet returns, for its wager area's tooltip and description: "Pays 35 to 1; on average it
// returns 95 cents per dollar wagered." (payout: "35 to 1").
QString bet_return_text(const QString& payout, Money expected_return);

// Whether a play's figure falls short of the best by more than the threshold (per dollar).
bool costs_more_than(double best_figure, double chosen_figure, Money threshold);

} // namespace jkv
