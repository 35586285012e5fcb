// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every table walked through the states a player sees (empty, wagers placed, cards dealt, a
// split, five cards, insurance, the result message up, each chart open), one after another on
// one window, with scripted cards and wheel. For checks that hold in every state (nothing
// covered, see support/coverings.h) and for pictures of the tables.
//
//     ProgramFixture fx;
//     TableWindow* t = open_for_walk(fx, id);
//     for (const TableState& s : table_walk(id)) {
//         s.reach(fx, *t);
//         EXPECT_EQ(describe(find_coverings(t, cover_rules(*t))), "") << s.name;
//     }

#include "program_fixture.h"
#include "support/coverings.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace jkv::testing {

struct TableState {
    QString name; // "wagers placed"
    // From the state before it (the first from the table just opened).
    std::function<void(ProgramFixture&, TableWindow&)> reach;
};

// Opens the table as a player who wants to see everything sets it up: counts shown, control
// panel up.
TableWindow* open_for_walk(ProgramFixture& fx, const QString& id);
// The same at a table size: one of the View menu's as the View menu opens it, any other as a
// window dragged to it from 100 % opens the table again.
TableWindow* open_for_walk(ProgramFixture& fx, const QString& id, double scale);

// The tables walked through all their states and checked in each, by identifier.
QStringList walked_tables();
// Every table; those not in walked_tables() are walked by their driver alone (wager, game
// started, game finished).
QStringList pictured_tables();
std::vector<TableState> table_walk(const QString& id);

// The table's design of what may lie over what, with the captions its pictures print.
CoverRules cover_rules(TableWindow& table);

// The coverings of the table and of every other window it has on the screen (its chart).
std::vector<Covering> coverings_on_screen(TableWindow& table);

// The table taken through its whole walk: what covers something a player reads, a line a state
// that has any ("state: what covers what"); a line saying so when the table has no walk.
QStringList coverings_over_walk(ProgramFixture& fx, TableWindow& table, const QString& id);

} // namespace jkv::testing
