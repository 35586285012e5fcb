// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifndef Q_MOC_RUN // the moc of Qt 6.4 cannot read <compare>
#include "shell/money.h"
#endif

#include <QDateTime>
#include <QString>
#include <vector>

// What the history keeps of one settled round, whatever the table.
namespace jkv::history {

struct WagerRecord {
    QString kind;   // "Straight", "Player", "Hand", "Coin slot"
    QString target; // what it covers: "17", "1 2 4 5", "Banker"; may be empty
    Money amount;   // the stake
    bool operator==(const WagerRecord&) const = default;
};

// One decision the player made during a round, weighed against the best play of that moment.
struct DecisionRecord {
    QString chosen; // blackjack "stand", "hit", "double", "split"; poker the held cards, "AH KH",
                    // or "none"
    QString best;   // the play with the highest expected return, in the same words
    Money cost;     // what the chosen play is expected to lose against the best, in money; >= 0
    bool operator==(const DecisionRecord&) const = default;
};

struct RoundRecord {
    QString table;  // the table identifier: "form50"
    QDateTime time; // when it was settled; the recorder's clock when left invalid
    std::vector<WagerRecord> wagers;
    QString outcome; // everything drawn, for the player: "17 red", "Player 9: 4C 5D, Banker 7: ..."
    QString result;  // the one word the spread of results counts: "17", "Full House", "Banker"
    Money paid;      // everything paid back into the bankroll, stakes included
    Money bankroll_after;
    std::vector<DecisionRecord> decisions; // at the tables where the player decides, in order

    Money wagered() const {
        Money sum;
        for (const WagerRecord& w : wagers)
            sum += w.amount;
        return sum;
    }
    bool operator==(const RoundRecord&) const = default;
};

} // namespace jkv::history
