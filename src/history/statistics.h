// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include "shell/money.h"
#endif

#include <QString>
#include <optional>

// What the statistics window shows, as the history reads it.
namespace jkv::history {

enum class Scope { Session, AllTime };

// The rounds of one table (or of all tables) in one scope. A round is won when it paid back more
// than it staked and lost when less; an even round ends any streak.
struct Totals {
    QString table; // the identifier, empty for all tables
    qint64 rounds = 0;
    Money wagered;
    Money paid;        // everything paid back, stakes included ("won")
    Money biggest_win; // the largest net gain of one round, 0 when none gained
    int longest_win = 0;
    int longest_loss = 0;

    Money net() const { return paid - wagered; }
    // Paid back per amount wagered, in percent; nothing before anything was wagered.
    std::optional<double> return_percent() const {
        if (wagered.units() <= 0)
            return std::nullopt;
        return 100.0 * static_cast<double>(paid.units()) / static_cast<double>(wagered.units());
    }
    bool operator==(const Totals&) const = default;
};

struct ResultCount {
    QString result;
    qint64 count = 0;
    bool operator==(const ResultCount&) const = default;
};

// The player's decisions at one table (or at all tables) in one scope. A decision is not the best
// when it cost something against the best play; a play as good as the best costs nothing.
struct DecisionTotals {
    QString table; // the identifier, empty for all tables
    qint64 decisions = 0;
    qint64 not_best = 0;
    Money cost; // what the plays that were not the best are expected to have lost

    // The part of what the tables kept (wagered less paid back) that the player's own choices
    // account for, in percent: nothing when there are no decisions or nothing was lost. More than
    // 100 when luck gave back some of what the choices cost.
    std::optional<double> share_of_loss_percent(const Totals& rounds) const {
        const Money lost = rounds.wagered - rounds.paid;
        if (decisions == 0 || lost.units() <= 0)
            return std::nullopt;
        return 100.0 * static_cast<double>(cost.units()) / static_cast<double>(lost.units());
    }
    bool operator==(const DecisionTotals&) const = default;
};

// The bankroll after a round; round counts from 1, the scope's first round.
struct BankrollPoint {
    qint64 round = 0;
    Money bankroll;
    bool operator==(const BankrollPoint&) const = default;
};

// The cost of the decisions from the scope's first round up to and including a round, counted
// as BankrollPoint counts.
struct CostPoint {
    qint64 round = 0;
    Money cost;
    bool operator==(const CostPoint&) const = default;
};

} // namespace jkv::history
