// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/schema.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <vector>

namespace jkv::history {

namespace {

// Runs the statements in list order on one query object and stops at the first that fails, with
// its error in *error; on success *error is left untouched. Statements that ran before a failure
// are not undone here, so a half-made layout goes away only when the caller rolls its transaction
// back.
bool run_all(QSqlDatabase& db, const QStringList& statements, QSqlError* error) {
    QSqlQuery q(db);
    for (const QString& s : statements) {
        if (!q.exec(s)) {
            *error = q.lastError();
            return false;
        }
    }
    return true;
}

// Gives the file's version, or -1 with *error set when it cannot be read. A new SQLite file
// answers 0, which migrate_to_version takes as "no tables yet", so failure needs a value of its
// own.
int user_version(QSqlDatabase& db, QSqlError* error) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        *error = q.lastError();
        return -1;
    }
    return q.value(0).toInt();
}

// The head shared by the statement that adds one new round and those that total the old ones.
// Whatever follows must supply eleven values in this column order: the VALUES list in
// add_to_totals_statement and the SELECT in totals_of_rounds_in_range.
const QString kTotalsColumns = QStringLiteral(
    "INSERT INTO totals(scope, table_id, rounds, wagered, paid, biggest_win, streak, longest_win, "
    "longest_loss, first_round, last_round) ");

// A round continues the current run when its sign matches, else starts one; an even round ends
// both kinds of run.
const QString kNewStreak =
    QStringLiteral("(CASE WHEN excluded.streak > 0 THEN max(streak, 0) + 1 "
                   "WHEN excluded.streak < 0 THEN min(streak, 0) - 1 ELSE 0 END)");

// Bare column names are the row as it was, excluded is the round being added. SQLite works out all
// right-hand sides from the old row, so the three uses of %1 agree. From streak 2 and longest_win
// 2, a win gives streak 3 and longest_win 3; a loss after it gives streak min(3, 0) - 1 = -1 and
// longest_loss at least 1. first_round is left out on purpose: it stays the id the row was
// inserted with.
const QString kAddToTotals = QStringLiteral(" ON CONFLICT(scope, table_id) DO UPDATE SET "
                                            "rounds = rounds + 1, "
                                            "wagered = wagered + excluded.wagered, "
                                            "paid = paid + excluded.paid, "
                                            "biggest_win = max(biggest_win, excluded.biggest_win), "
                                            "streak = %1, "
                                            "longest_win = max(longest_win, %1), "
                                            "longest_loss = max(longest_loss, -%1), "
                                            "last_round = excluded.last_round")
                                 .arg(kNewStreak);

// The first round with a result inserts its row with count 1; later ones meet the primary key and
// add one here.
const QString kCountResult =
    QStringLiteral(" ON CONFLICT(scope, table_id, result) DO UPDATE SET count = count + 1");

// Version 2's totals of the rounds already there, for the rounds with ids in (?, ?]: every round
// added in order by the same statement that adds a new one, so that steps over consecutive id
// ranges make the same totals as one pass.
QStringList totals_of_rounds_in_range() {
    // A round goes into four rows: its session and all sessions (scope 0), each for its own table
    // and for all tables (table_id ''). Each statement makes one of these kinds of row and takes
    // the range's two bounds as its parameters.
    QStringList out;
    const struct {
        const char* scope;
        const char* table;
    } scopes[] = {{"session", "table_id"}, {"session", "''"}, {"0", "table_id"}, {"0", "''"}};
    for (const auto& s : scopes) {
        // The SELECT shapes a round as a new one would be bound: stakes of 100 and 250 paid back
        // give biggest win 150, sign 1, won 1, lost 0. ORDER BY id matters because a streak
        // depends on the order in which rounds are added.
        out << kTotalsColumns +
                   QStringLiteral("SELECT %1, %2, 1, wagered, paid, max(paid - wagered, 0), "
                                  "(paid > wagered) - (paid < wagered), paid > wagered, "
                                  "paid < wagered, id, id FROM rounds WHERE id > ? AND id <= ? "
                                  "ORDER BY id")
                       .arg(QLatin1String(s.scope), QLatin1String(s.table)) +
                   kAddToTotals;
    }
    return out;
}

// Counts do not depend on order, so a range is grouped first and each group adds its whole count,
// not one. %1 is the scope, and GROUP BY 1 means that first column. No row is made for all tables
// together, unlike in totals.
const QString kCountResultsInRange =
    QStringLiteral("INSERT INTO result_counts(scope, table_id, result, count) "
                   "SELECT %1, table_id, result, count(*) FROM rounds WHERE id > ? AND id <= ? "
                   "GROUP BY 1, table_id, result") +
    QStringLiteral(" ON CONFLICT(scope, table_id, result) DO "
                   "UPDATE SET count = count + excluded.count");

// Tells whether the caller asked to stop and, if so, fills *error, since the upgrade then returns
// false like any other failure. Without a stop flag the upgrade runs to its end.
bool stopped(const UpgradeSteps& steps, QSqlError* error) {
    if (!steps.stop || !steps.stop->load())
        return false;
    *error =
        QSqlError(QStringLiteral("stopped"), QStringLiteral("stopped"), QSqlError::UnknownError);
    return true;
}

// Makes the empty tables, fills them from the stored rounds range by range, and sets the version
// last. A failure or a stop on the way leaves the tables partly filled, for the caller's
// transaction to undo.
bool migrate_1_to_2(QSqlDatabase& db, QSqlError* error, const UpgradeSteps& steps) {
    const QStringList tables = {
        QStringLiteral("CREATE INDEX rounds_by_table ON rounds(table_id, id)"),
        // Sums overflowing 64 bits would turn into floating point: refused instead.
        QStringLiteral("CREATE TABLE totals("
                       "scope INTEGER NOT NULL, "
                       "table_id TEXT NOT NULL, "
                       "rounds INTEGER NOT NULL, "
                       "wagered INTEGER NOT NULL CHECK (typeof(wagered) = 'integer'), "
                       "paid INTEGER NOT NULL CHECK (typeof(paid) = 'integer'), "
                       "biggest_win INTEGER NOT NULL, "
                       "streak INTEGER NOT NULL, "
                       "longest_win INTEGER NOT NULL, "
                       "longest_loss INTEGER NOT NULL, "
                       "first_round INTEGER NOT NULL, "
                       "last_round INTEGER NOT NULL, "
                       "PRIMARY KEY (scope, table_id)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE result_counts("
                       "scope INTEGER NOT NULL, "
                       "table_id TEXT NOT NULL, "
                       "result TEXT NOT NULL, "
                       "count INTEGER NOT NULL, "
                       "PRIMARY KEY (scope, table_id, result)) WITHOUT ROWID"),
    };
    // The tables come first because the statements prepared below name them, and SQLite refuses to
    // prepare a statement on a table that does not exist.
    if (!run_all(db, tables, error))
        return false;
    QSqlQuery q(db);
    // The highest id marks the end of the work and the whole for the progress. Without rounds it
    // is 0, so the loop below does not run and the totals stay empty.
    if (!q.exec(QStringLiteral("SELECT coalesce(max(id), 0) FROM rounds")) || !q.next()) {
        *error = q.lastError();
        return false;
    }
    const qint64 last = q.value(0).toLongLong();
    // Ends the read of rounds before the statements that write are run.
    q.finish();
    QStringList per_range = totals_of_rounds_in_range();
    // Adds the two counts of results to the four totals, so six statements run for each range of
    // ids.
    for (const char* scope : {"session", "0"})
        per_range << kCountResultsInRange.arg(QLatin1String(scope));
    // Prepared once and bound anew for each range, so that SQLite does not parse the same SQL
    // again at every step.
    std::vector<QSqlQuery> prepared;
    for (const QString& sql : per_range) {
        prepared.emplace_back(db);
        if (!prepared.back().prepare(sql)) {
            *error = prepared.back().lastError();
            return false;
        }
    }
    // At least 1: with a step of 0 or less, from would not move forward and the loop would not
    // end.
    const qint64 step = std::max(1, steps.rounds_per_step);
    // Ranges leave out their lower bound and include the upper, so no round is missed or added
    // twice. With last = 120,000 and steps of 50,000 they are (0, 50,000], (50,000, 100,000] and
    // (100,000, 120,000]. Gaps between ids only make a range hold fewer rounds.
    for (qint64 from = 0; from < last; from += step) {
        for (QSqlQuery& p : prepared) {
            // Asked before each statement and not once a range, so a stop waits for one statement
            // at most.
            if (stopped(steps, error))
                return false;
            p.bindValue(0, from);
            p.bindValue(1, std::min(last, from + step));
            if (!p.exec()) {
                *error = p.lastError();
                return false;
            }
        }
        // The share goes by ids, not by rounds counted: in the example above 0.42, 0.83 and 1. The
        // division is sound because the loop is entered only when last is above 0.
        if (steps.progress)
            steps.progress(static_cast<double>(std::min(last, from + step)) / last);
    }
    // The version is raised once everything is filled, so a file marked 2 has complete totals.
    return run_all(db, {QStringLiteral("PRAGMA user_version = 2")}, error);
}

// The decisions of the rounds to come: a file before this version has none, so nothing is
// read from its rounds and the step takes no time whatever their number.
bool migrate_2_to_3(QSqlDatabase& db, QSqlError* error) {
    // The version comes last in the list, so run_all reaches it only after both tables were made.
    return run_all(
        db,
        {
            // running: the cost of every decision up to this one, for the cost over the rounds
            // without summing them; exact sums, refused rather than turned into floating point.
            QStringLiteral("CREATE TABLE decisions("
                           "round INTEGER NOT NULL REFERENCES rounds(id), "
                           "seq INTEGER NOT NULL, "
                           "chosen TEXT NOT NULL, "
                           "best TEXT NOT NULL, "
                           "cost INTEGER NOT NULL CHECK (typeof(cost) = 'integer' AND cost >= 0), "
                           "running INTEGER NOT NULL CHECK (typeof(running) = 'integer'), "
                           "PRIMARY KEY (round, seq)) WITHOUT ROWID"),
            QStringLiteral("CREATE TABLE decision_totals("
                           "scope INTEGER NOT NULL, "
                           "table_id TEXT NOT NULL, "
                           "decisions INTEGER NOT NULL, "
                           "not_best INTEGER NOT NULL, "
                           "cost INTEGER NOT NULL CHECK (typeof(cost) = 'integer'), "
                           "PRIMARY KEY (scope, table_id)) WITHOUT ROWID"),
            QStringLiteral("PRAGMA user_version = 3"),
        },
        error);
}

} // namespace

// Expects a file without these tables: CREATE TABLE fails on one that is already there. It sets
// the version to 1 itself, and migrate_to_version then goes on from that layout.
bool create_version_1(QSqlDatabase& db, QSqlError* error) {
    return run_all(db,
                   {
                       QStringLiteral("CREATE TABLE sessions("
                                      "id INTEGER PRIMARY KEY, "
                                      "started INTEGER NOT NULL)"),
                       QStringLiteral("CREATE TABLE rounds("
                                      "id INTEGER PRIMARY KEY, "
                                      "session INTEGER NOT NULL REFERENCES sessions(id), "
                                      "table_id TEXT NOT NULL, "
                                      "time INTEGER NOT NULL, "
                                      "outcome TEXT NOT NULL, "
                                      "result TEXT NOT NULL, "
                                      "wagered INTEGER NOT NULL, "
                                      "paid INTEGER NOT NULL, "
                                      "bankroll INTEGER NOT NULL)"),
                       QStringLiteral("CREATE TABLE wagers("
                                      "round INTEGER NOT NULL REFERENCES rounds(id), "
                                      "seq INTEGER NOT NULL, "
                                      "kind TEXT NOT NULL, "
                                      "target TEXT NOT NULL, "
                                      "amount INTEGER NOT NULL, "
                                      "PRIMARY KEY (round, seq)) WITHOUT ROWID"),
                       QStringLiteral("PRAGMA user_version = 1"),
                   },
                   error);
}

bool migrate_to_current(QSqlDatabase& db, QSqlError* error, bool* newer,
                        const UpgradeSteps& steps) {
    return migrate_to_version(db, kSchemaVersion, error, newer, steps);
}

bool migrate_to_version(QSqlDatabase& db, int target, QSqlError* error, bool* newer,
                        const UpgradeSteps& steps) {
    *newer = false;
    // Read once and not updated as the steps run: the conditions below compare the version the
    // file started with. From 0 all three steps run, from 2 only the last, from 3 none. With
    // target 1 a new file stops at the first layout.
    int version = user_version(db, error);
    if (version < 0)
        return false;
    // Measured against the newest version this program knows, not against target: a version 3 file
    // asked for target 2 is no error and passes through unchanged.
    if (version > kSchemaVersion) {
        *newer = true;
        return false;
    }
    if (version == 0 && !create_version_1(db, error))
        return false;
    if (target >= 2 && version <= 1 && !migrate_1_to_2(db, error, steps))
        return false;
    // The last step has no ranges in which to ask, so the stop flag is looked at once before it.
    if (target >= 3 && version <= 2 && (stopped(steps, error) || !migrate_2_to_3(db, error)))
        return false;
    // Also reached when there was nothing to do or no rounds to total, so a successful call ends
    // its progress at 1.
    if (steps.progress)
        steps.progress(1.0);
    return true;
}

// Built on the first call and kept until the program ends, so the reference stays valid. The
// literal 1 is the round count and is not bound, which leaves ten values to bind. One run updates
// one row; the round's id is bound twice, for first_round, which counts only when the row is new,
// and for last_round.
const QString& add_to_totals_statement() {
    static const QString s =
        kTotalsColumns + QStringLiteral("VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)") + kAddToTotals;
    return s;
}

// Binds three values; the count of 1 is part of the text and serves when the result is new to that
// scope and table.
const QString& count_result_statement() {
    static const QString s =
        QStringLiteral("INSERT INTO result_counts(scope, table_id, result, count) "
                       "VALUES (?, ?, ?, 1)") +
        kCountResult;
    return s;
}

// Takes sums over a round's decisions rather than one decision at a time: three decisions, one of
// them costing something, are added in one run with 3, 1 and that cost.
const QString& add_to_decision_totals_statement() {
    static const QString s =
        QStringLiteral("INSERT INTO decision_totals(scope, table_id, decisions, not_best, cost) "
                       "VALUES (?, ?, ?, ?, ?) ON CONFLICT(scope, table_id) DO UPDATE SET "
                       "decisions = decisions + excluded.decisions, "
                       "not_best = not_best + excluded.not_best, "
                       "cost = cost + excluded.cost");
    return s;
}

} // namespace jkv::history
