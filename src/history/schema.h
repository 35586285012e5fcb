// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <atomic>
#include <functional>

// The layout of the history file, by version (PRAGMA user_version), and the steps between them.
//
// Version 1: sessions (one per run of the program), rounds and their wagers. Money columns hold
// ten-thousandths of a dollar, times milliseconds since 1970 UTC.
// Version 2: the running totals per session and table that the statistics window reads (rounds,
// sums, biggest win, streaks), the counts of results, and an index of rounds by table.
// Version 3: the player's decisions in each round (chosen play, best play, cost, and the cost of
// every decision so far), and their running totals per session and table.
namespace jkv::history {

inline constexpr int kSchemaVersion = 3;

// The first layout, as files of version 1 have it; new files start from it too, so that every
// migration runs on every file.
bool create_version_1(QSqlDatabase& db, QSqlError* error);

// How an upgrade goes: told the share done (0 to 1) as it goes, asked to stop between its steps,
// and the rounds it takes per step.
struct UpgradeSteps {
    std::function<void(double)> progress;
    const std::atomic<bool>* stop = nullptr;
    int rounds_per_step = 50'000;
};

// Brings a file of version 0 (new and empty) up to kSchemaVersion, inside the caller's
// transaction. A file of a later version than this program knows is refused (*newer set). An
// upgrade asked to stop fails with the error's text "stopped".
bool migrate_to_current(QSqlDatabase& db, QSqlError* error, bool* newer,
                        const UpgradeSteps& steps = {});
// The same, up to the target version only: the files of earlier versions made by the very steps
// that upgrade them (a file already past the target is left as it is).
bool migrate_to_version(QSqlDatabase& db, int target, QSqlError* error, bool* newer,
                        const UpgradeSteps& steps = {});

// The statement that adds a round to the running totals of one scope and table, with the values
// bound in this order: scope, table, wagered, paid, biggest win (net, at least 0), outcome sign
// (1 won, -1 lost, 0 even), won (1 or 0), lost (1 or 0), round id, round id.
const QString& add_to_totals_statement();
// The statement that counts one more result: scope, table, result.
const QString& count_result_statement();
// The statement that adds a round's decisions to the running totals of one scope and table:
// scope, table, decisions, decisions that were not the best, their cost.
const QString& add_to_decision_totals_statement();

} // namespace jkv::history
