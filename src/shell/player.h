// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the player carries from table to table: the bankroll and, for each table, the record of
// its wagers behind Clear and Repeat. The program makes one at start-up and hands it to every
// table window it opens; a window rebuilt or opened again finds its record where it left it.

#include "shell/bankroll_account.h"
#include "shell/wagering_round.h"

#include <QString>
#include <map>

namespace jkv {

struct Player {
    Bankroll bankroll;
    // The record of the table with that identifier ("form10"), made empty on first use.
    WagerRecord& wagers_at(const QString& table_id) { return records_[table_id]; }

  private:
    std::map<QString, WagerRecord> records_;
};

} // namespace jkv
