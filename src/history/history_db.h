// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/round_record.h"
#include "history/schema.h"
#include "history/statistics.h"

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QSqlError;

namespace jkv::history {

// Why the history is not recording.
enum class Fault {
    None,
    CannotOpen,  // no such folder, no permission, not a file, a file of a later version
    Locked,      // another running copy of the program has it open
    Damaged,     // not a database, or a page of it is corrupt
    DiskFull,    // the disk (or the file's size limit) is full
    WriteFailed, // any other error while writing a round
    Foreign      // another program's database: left exactly as it is
};

// The SQLite application id that marks a history file as Jackvale's ("JkvH").
inline constexpr int kApplicationId = 0x4A6B7648;

// A round as stored.
struct StoredRound {
    qint64 id = 0;
    qint64 session = 0;
    RoundRecord record;
};

// The history file: every settled round in a local SQLite database through Qt SQL.
//
// Each round is one transaction, in write-ahead logging with synchronous NORMAL: a program killed
// at any moment loses at most the round it was writing, and the file stays whole. The running
// copy keeps the file locked (exclusive locking mode), so that a second copy finds it locked
// instead of writing between the first one's rounds. A session is one opening of the file.
//
// Any fault closes the history to writing (recording() false) and says why; a fault while writing
// leaves the file open for reading.
class HistoryDatabase {
  public:
    HistoryDatabase();
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase&) = delete;
    HistoryDatabase& operator=(const HistoryDatabase&) = delete;

    // Opens or creates the file, brings it to the current version and starts a session. Only a
    // file marked with kApplicationId is written to, or a new empty one, or one of this program's
    // from before the mark (version 1 or 2 with exactly its tables), which gets the mark.
    bool open(const QString& path);
    // A history kept in memory for this run only.
    bool open_in_memory();
    // Brings the file up to the current version, on whatever thread calls it (with a connection
    // of its own), and closes it again; faults as open() gives them.
    bool upgrade(const QString& path, const UpgradeSteps& steps);
    // The version a file's SQLite header gives, without opening it as a database; -1 for a file
    // that is missing or no database.
    static int version_in_header(const QString& path);
    void close();

    const QString& path() const { return path_; }
    bool recording() const { return recording_; }
    bool readable() const { return statements_ != nullptr; }
    Fault fault() const { return fault_; }
    // The database's own words for the fault.
    const QString& fault_detail() const { return fault_detail_; }
    qint64 session() const { return session_; }

    // Adds the round in one transaction; false (and recording stops) on a fault.
    bool record(const RoundRecord& round);

    // The totals of every table that has rounds in the scope, and the all-tables row (table ""),
    // which is there even when there are none.
    std::vector<Totals> totals(Scope scope) const;
    // How often each result came up at the table, most frequent first.
    std::vector<ResultCount> results(Scope scope, const QString& table) const;
    // The bankroll after the scope's rounds, at most max_points of them evenly spread from the
    // first to the last.
    std::vector<BankrollPoint> bankroll(Scope scope, int max_points) const;
    // The player's decisions of every table that has some in the scope, and the all-tables row
    // (table ""), which is there even when there are none.
    std::vector<DecisionTotals> decision_totals(Scope scope) const;
    // The cost of the decisions from the scope's first round on, at the rounds bankroll() gives.
    std::vector<CostPoint> decision_cost(Scope scope, int max_points) const;
    // The results of the table's last rounds, newest first.
    std::vector<QString> last_results(const QString& table, int count) const;

    // Every round after after_id in order, with its wagers, until visit returns false.
    bool for_each_round(const std::function<bool(const StoredRound&)>& visit,
                        qint64 after_id = 0) const;
    std::vector<StoredRound> rounds() const;

    // Removes every round and every total; the session goes on.
    bool clear();
    // One line per round, with a header line: round, session, time (ISO 8601 UTC), table,
    // wagers ("kind target amount", separated by "; "), wagered, paid, net, bankroll, result,
    // outcome, then the decisions ("chosen (best best) cost", separated by "; "), how many were
    // not the best and their cost, the last two empty for a round without decisions.
    bool export_csv(QIODevice& out, QString* error) const;
    bool export_csv(const QString& file, QString* error) const;

    // Caps the file at this many pages of its page size, as a full disk would.
    bool limit_pages(int pages);

  private:
    struct Statements;
    bool open_file(const QString& path, bool start_session, const UpgradeSteps& steps);
    bool fail_open(Fault fault, const QString& detail);
    bool fail_write(const QSqlError& error);
    bool record_decisions(const RoundRecord& round, qint64 id);
    // The condition on rounds' ids that picks at most max_points of the scope's rounds evenly
    // spread from its first (*first_round) to its last; empty when it has none.
    QString spread_rounds(Scope scope, int max_points, qint64* first_round) const;
    qint64 scope_id(Scope scope) const { return scope == Scope::Session ? session_ : 0; }

    QString connection_;
    QSqlDatabase db_;
    QString path_;
    std::unique_ptr<Statements> statements_;
    qint64 session_ = 0;
    bool recording_ = false;
    Fault fault_ = Fault::None;
    QString fault_detail_;
};

// How the fault reads in a message: "is locked by another running copy of Jackvale".
QString fault_text(Fault fault);

} // namespace jkv::history
