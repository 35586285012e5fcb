// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history_db.h"

#include "history/csv.h"
#include "history/schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <stdexcept>

namespace jkv::history {

namespace {

// A history written before files were marked: a version this program made, with exactly the
// tables of that version.
bool is_unmarked_history(int version, const QStringList& tables) {
    // List equality depends on order, and open_file() reads the names sorted, so these lists must
    // stay alphabetical. One table more or fewer makes the file foreign.
    if (version == 1)
        return tables == QStringList{"rounds", "sessions", "wagers"};
    if (version == 2)
        return tables == QStringList{"result_counts", "rounds", "sessions", "totals", "wagers"};
    return false;
}

// SQLite's primary result codes that tell the faults apart.
enum SqliteCode {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADatabase = 26
};

Fault classify(const QSqlError& error, Fault otherwise) {
    bool ok = false;
    // An extended result code carries the primary code in its low byte: 261 & 0xff is 5, which is
    // kBusy. An error without a numeric code falls back to the caller's choice.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return otherwise;
    switch (code) {
    case kBusy:
    case kLocked:
        return Fault::Locked;
    case kCorrupt:
    case kNotADatabase:
        return Fault::Damaged;
    case kFull:
        // A page limit set by limit_pages() ends here too, since SQLite reports it with the same
        // code as a full disk.
        return Fault::DiskFull;
    case kCantOpen:
    case kReadOnly:
        return Fault::CannotOpen;
    default:
        return otherwise;
    }
}

// What SQLite itself said comes first; the text from Qt's driver stands in when there is none.
QString words_of(const QSqlError& error) {
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    return text;
}

// Amounts are stored as whole units, the same number units() gives when a row is written, so no
// rounding happens on the way. A NULL reads as 0.
Money money_at(const QSqlQuery& q, int column) {
    return Money::from_units(q.value(column).toLongLong());
}

// Qt binds a null text as NULL; the columns want text.
QString text(const QString& s) {
    return s.isNull() ? QStringLiteral("") : s;
}

// The table id of the rows that add up a scope's rounds over all tables, kept beside the rows of
// the single tables.
const QString kAllTables = QStringLiteral("");

// Times are stored as UTC milliseconds, so a change of time zone or clock season does not shift
// them.
qint64 now_ms() {
    return QDateTime::currentDateTimeUtc().toMSecsSinceEpoch();
}

} // namespace

// The queries record() runs for a round, prepared once when the file is opened and then only bound
// again. They hold on to the connection, so close() destroys them before it lets the connection
// go.
struct HistoryDatabase::Statements {
    explicit Statements(const QSqlDatabase& db)
        : round(db), wager(db), totals(db), result(db), decision(db), decision_totals(db),
          last_running(db) {}
    // Stops at the first statement that does not compile, which is how a file with the right
    // version but other tables or columns is noticed. Values are bound by position, so a change to
    // a column list here needs the same change in the bindings.
    bool prepare() {
        return round.prepare(QStringLiteral(
                   "INSERT INTO rounds(session, table_id, time, outcome, result, wagered, paid, "
                   "bankroll) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")) &&
               wager.prepare(QStringLiteral("INSERT INTO wagers(round, seq, kind, target, amount) "
                                            "VALUES (?, ?, ?, ?, ?)")) &&
               totals.prepare(add_to_totals_statement()) &&
               result.prepare(count_result_statement()) &&
               decision.prepare(
                   QStringLiteral("INSERT INTO decisions(round, seq, chosen, best, cost, running) "
                                  "VALUES (?, ?, ?, ?, ?, ?)")) &&
               decision_totals.prepare(add_to_decision_totals_statement()) &&
               last_running.prepare(QStringLiteral(
                   "SELECT running FROM decisions ORDER BY round DESC, seq DESC LIMIT 1"));
    }
    QSqlQuery round;
    QSqlQuery wager;
    QSqlQuery totals;
    QSqlQuery result;
    QSqlQuery decision;
    QSqlQuery decision_totals;
    // Gives the running cost at which the newest stored decision stopped; record_decisions()
    // counts on from there.
    QSqlQuery last_running;
};

HistoryDatabase::HistoryDatabase() {
    // Qt keeps connections by name, and adding one under a name in use replaces the older one. The
    // counter gives two histories in one program separate names.
    static std::atomic<int> count{0};
    connection_ = QStringLiteral("jkv_history_%1").arg(++count);
}

HistoryDatabase::~HistoryDatabase() {
    close();
}

void HistoryDatabase::close() {
    // The order matters: first the prepared queries, then the db_ handle, and the connection's
    // name last. Qt complains when a connection is removed while something still uses it, and
    // queries left over stop working.
    statements_.reset();
    recording_ = false;
    session_ = 0;
    // db_ is invalid before the first open and after a close, so calling this twice does no harm.
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
    }
}

// Gives up an opening: the connection is closed, and an unfinished transaction goes with it. The
// fault is stored after close(), and the false lets open_file() return this call directly.
bool HistoryDatabase::fail_open(Fault fault, const QString& detail) {
    close();
    fault_ = fault;
    fault_detail_ = detail;
    return false;
}

// Undoes the whole transaction, so a round is stored with its wagers, totals and decisions or not
// at all. Recording then stays off until the file is opened again, and record() returns false at
// once. A failed clear() ends here as well.
bool HistoryDatabase::fail_write(const QSqlError& error) {
    db_.rollback();
    recording_ = false;
    fault_ = classify(error, Fault::WriteFailed);
    fault_detail_ = words_of(error);
    return false;
}

bool HistoryDatabase::open_in_memory() {
    return open(QStringLiteral(":memory:"));
}

bool HistoryDatabase::open(const QString& path) {
    return open_file(path, true, {});
}

// Brings the file to the current version without starting a session, and leaves it closed either
// way. close() does not touch the fault, so its reason can still be read afterwards.
bool HistoryDatabase::upgrade(const QString& path, const UpgradeSteps& steps) {
    const bool done = open_file(path, false, steps);
    close();
    return done;
}

// Reads the version straight from the file's bytes, without a connection and so without taking
// SQLite's locks. Gives -1 when the file cannot be read, is shorter than the 100-byte header or
// does not begin as an SQLite file.
int HistoryDatabase::version_in_header(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3")))
        return -1;
    // Through uchar, so that a byte of 0x80 or more is not widened as a negative number.
    const auto byte = [&](int i) { return static_cast<quint32>(static_cast<uchar>(header[i])); };
    // The header keeps user_version at offset 60, highest byte first: the bytes 0, 0, 1, 2 give
    // 258.
    return static_cast<int>(byte(60) << 24 | byte(61) << 16 | byte(62) << 8 | byte(63));
}

// The checks come first and the writing after: a file of a later version or of another program is
// turned away before the first statement that changes it. The mark, the migration and the new
// session then share one transaction, so a failure among them leaves the tables as they were.
bool HistoryDatabase::open_file(const QString& path, bool start_session,
                                const UpgradeSteps& steps) {
    // Whatever was open before is let go, even when the new file then fails to open.
    close();
    path_ = path;
    fault_ = Fault::None;
    fault_detail_.clear();
    const QString driver = QStringLiteral("QSQLITE");
    if (!QSqlDatabase::isDriverAvailable(driver))
        return fail_open(Fault::CannotOpen,
                         QStringLiteral(QT_TRANSLATE_NOOP("HistoryDatabase",
                                                          "Qt's SQLite driver is not installed")));
    // The options must be set before db_.open(); Qt does not apply them to a connection that is
    // already open.
    db_ = QSqlDatabase::addDatabase(driver, connection_);
    db_.setDatabaseName(path);
    // A copy that holds the file answers at once; there is no point waiting for it.
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=100"));
    if (!db_.open())
        return fail_open(classify(db_.lastError(), Fault::CannotOpen), words_of(db_.lastError()));

    QSqlQuery q(db_);
    // Set before the file is first read, so that no shared-memory index is made and the locks are
    // kept until the program ends.
    if (!q.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")))
        return fail_open(classify(q.lastError(), Fault::CannotOpen), words_of(q.lastError()));
    // A file of a later version is left exactly as it is.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return fail_open(classify(q.lastError(), Fault::CannotOpen), words_of(q.lastError()));
    // A new, empty file has version 0, so it passes here and gets its tables from the migration.
    const int version = q.value(0).toInt();
    if (version > kSchemaVersion)
        return fail_open(
            Fault::CannotOpen,
            QStringLiteral(QT_TRANSLATE_NOOP(
                "HistoryDatabase", "the file comes from a later version of the program")));
    q.finish();
    if (!q.exec(QStringLiteral("PRAGMA application_id")) || !q.next())
        return fail_open(classify(q.lastError(), Fault::CannotOpen), words_of(q.lastError()));
    const int application_id = q.value(0).toInt();
    q.finish();
    // A file that carries the program's mark needs no look at its tables. Without the mark, the
    // table names decide.
    if (application_id != kApplicationId) {
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "ORDER BY name")))
            return fail_open(classify(q.lastError(), Fault::CannotOpen), words_of(q.lastError()));
        QStringList tables;
        while (q.next())
            tables << q.value(0).toString();
        q.finish();
        // With no mark at all, two kinds pass: an empty database of version 0, and an older
        // history with exactly its version's tables. A file with version 0 and a table "notes" is
        // foreign, and so is one with a different mark.
        if (application_id != 0 ||
            !((tables.isEmpty() && version == 0) || is_unmarked_history(version, tables)))
            return fail_open(Fault::Foreign, QString());
    }
    // The order counts: SQLite does not switch to WAL inside a transaction and ignores a change of
    // foreign_keys there, so these settings come before BEGIN. The application id comes after it,
    // so it is undone together with a failed migration. IMMEDIATE asks for the write lock at once,
    // before the migration has done any work.
    const QStringList setup = {
        QStringLiteral("PRAGMA journal_mode = WAL"),
        // Durable across a killed program; only a power cut can undo the last rounds.
        QStringLiteral("PRAGMA synchronous = NORMAL"),
        QStringLiteral("PRAGMA foreign_keys = ON"),
        QStringLiteral("BEGIN IMMEDIATE"),
        QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId),
    };
    for (const QString& s : setup)
        if (!q.exec(s))
            return fail_open(classify(q.lastError(), Fault::CannotOpen), words_of(q.lastError()));

    QSqlError error;
    bool newer = false;
    if (!migrate_to_current(db_, &error, &newer, steps)) {
        // The reason is already held in error and newer, so this statement cannot overwrite it.
        q.exec(QStringLiteral("ROLLBACK"));
        if (newer)
            return fail_open(
                Fault::CannotOpen,
                QStringLiteral(QT_TRANSLATE_NOOP(
                    "HistoryDatabase", "the file comes from a later version of the program")));
        return fail_open(classify(error, Fault::CannotOpen), words_of(error));
    }
    // An upgrade ends here: the migration is committed, while session_ stays 0 and recording_
    // stays false.
    if (!start_session) {
        if (!q.exec(QStringLiteral("COMMIT")))
            return fail_open(classify(q.lastError(), Fault::CannotOpen), words_of(q.lastError()));
        return true;
    }
    q.prepare(QStringLiteral("INSERT INTO sessions(started) VALUES (?)"));
    q.bindValue(0, now_ms());
    if (!q.exec()) {
        // Copied before the rollback, because running another statement on q replaces its last
        // error.
        const QSqlError e = q.lastError();
        q.exec(QStringLiteral("ROLLBACK"));
        return fail_open(classify(e, Fault::CannotOpen), words_of(e));
    }
    // SQLite numbers these rows from 1, which leaves 0 free as the scope that spans the sessions.
    session_ = q.lastInsertId().toLongLong();
    if (!q.exec(QStringLiteral("COMMIT")))
        return fail_open(classify(q.lastError(), Fault::CannotOpen), words_of(q.lastError()));

    // Prepared after the migration, since SQLite checks table and column names when it compiles a
    // statement.
    statements_ = std::make_unique<Statements>(db_);
    if (!statements_->prepare())
        return fail_open(Fault::CannotOpen,
                         QStringLiteral(QT_TRANSLATE_NOOP(
                             "HistoryDatabase", "the file's tables are not as expected")));
    // Set last, so record() cannot run with a half-opened file or without its statements.
    recording_ = true;
    return true;
}

// Stores a finished round in a single transaction: the round, its wagers, the sums and result
// counts, then the decisions. Returns false without writing when recording is off; an SQL error
// goes through fail_write(), which also turns recording off.
bool HistoryDatabase::record(const RoundRecord& round) {
    if (!recording_)
        return false;
    // A round that comes without a valid time gets the time of writing.
    const qint64 time = round.time.isValid() ? round.time.toMSecsSinceEpoch() : now_ms();
    const Money wagered = round.wagered();
    const Money net = round.paid - wagered;
    // Wagered 30 and paid 50 is a net of 20 and sign 1; paid 30 is a push with sign 0; paid 10
    // gives -1.
    const int sign = net > Money() ? 1 : (net < Money() ? -1 : 0);

    if (!db_.transaction())
        return fail_write(db_.lastError());
    QSqlQuery& r = statements_->round;
    r.bindValue(0, session_);
    r.bindValue(1, text(round.table));
    r.bindValue(2, time);
    r.bindValue(3, text(round.outcome));
    r.bindValue(4, text(round.result));
    r.bindValue(5, qint64{wagered.units()});
    r.bindValue(6, qint64{round.paid.units()});
    r.bindValue(7, qint64{round.bankroll_after.units()});
    if (!r.exec())
        return fail_write(r.lastError());
    // Taken right after the insert, while it is still this round's id; the wagers, totals and
    // decisions below refer to it.
    const qint64 id = r.lastInsertId().toLongLong();

    QSqlQuery& w = statements_->wager;
    for (std::size_t i = 0; i < round.wagers.size(); ++i) {
        const WagerRecord& wr = round.wagers[i];
        w.bindValue(0, id);
        // The position in the list, from 0, by which for_each_round() later restores the order.
        w.bindValue(1, static_cast<qint64>(i));
        w.bindValue(2, text(wr.kind));
        w.bindValue(3, text(wr.target));
        w.bindValue(4, qint64{wr.amount.units()});
        if (!w.exec())
            return fail_write(w.lastError());
    }

    QSqlQuery& t = statements_->totals;
    QSqlQuery& c = statements_->result;
    // Counts the round for its own session and for scope 0, which gathers the sessions. In both it
    // goes to the row of its table and to the one for all tables, so four rows of totals change.
    // Result counts are kept per table, so they change once per scope.
    for (const qint64 scope : {session_, qint64{0}}) {
        for (const QString& table : {text(round.table), kAllTables}) {
            // These positions must follow the parameters of add_to_totals_statement(); a change to
            // one needs the other.
            t.bindValue(0, scope);
            t.bindValue(1, table);
            t.bindValue(2, qint64{wagered.units()});
            t.bindValue(3, qint64{round.paid.units()});
            // A loss goes in as 0: a net of -20 binds 0, a net of 35 binds 35.
            t.bindValue(4, qint64{std::max(net, Money()).units()});
            t.bindValue(5, sign);
            // The win flag and the loss flag are both 0 on a push.
            t.bindValue(6, sign > 0 ? 1 : 0);
            t.bindValue(7, sign < 0 ? 1 : 0);
            t.bindValue(8, id);
            t.bindValue(9, id);
            if (!t.exec())
                return fail_write(t.lastError());
        }
        c.bindValue(0, scope);
        c.bindValue(1, text(round.table));
        c.bindValue(2, text(round.result));
        if (!c.exec())
            return fail_write(c.lastError());
    }
    // Runs inside the transaction begun above. On failure it has already rolled back through
    // fail_write(), so nothing is left to undo here.
    if (!round.decisions.empty() && !record_decisions(round, id))
        return false;
    if (!db_.commit())
        return fail_write(db_.lastError());
    return true;
}

// Stores the decisions of one round and adds them to the sums. Must be called within record()'s
// transaction, after the round's row exists. With a last running cost of 12 and decisions costing
// 0 and 3, the rows run 12 and 15, and the sums grow by 2 decisions, 1 not best and a cost of 3.
bool HistoryDatabase::record_decisions(const RoundRecord& round, qint64 id) {
    QSqlQuery& last = statements_->last_running;
    if (!last.exec())
        return fail_write(last.lastError());
    // The running cost carries on across sessions and tables; the first decision ever stored
    // starts from nought.
    Money running = last.next() ? money_at(last, 0) : Money();
    // Closes the cursor before rows are added to the table it reads.
    last.finish();
    Money cost;
    qint64 not_best = 0;
    QSqlQuery& d = statements_->decision;
    for (std::size_t i = 0; i < round.decisions.size(); ++i) {
        const DecisionRecord& dr = round.decisions[i];
        // An overflowing sum is treated as a failed write. The error made here has no SQLite code,
        // so classify() settles on WriteFailed, and the whole round is rolled back.
        try {
            running += dr.cost;
            cost += dr.cost;
        } catch (const std::overflow_error& e) {
            return fail_write(
                QSqlError(QString(), QString::fromLatin1(e.what()), QSqlError::UnknownError));
        }
        // The cost decides, not the texts: two choices of equal worth both cost 0 and count as
        // best.
        not_best += dr.cost > Money() ? 1 : 0;
        d.bindValue(0, id);
        d.bindValue(1, static_cast<qint64>(i));
        d.bindValue(2, text(dr.chosen));
        d.bindValue(3, text(dr.best));
        d.bindValue(4, qint64{dr.cost.units()});
        d.bindValue(5, qint64{running.units()});
        if (!d.exec())
            return fail_write(d.lastError());
    }
    QSqlQuery& t = statements_->decision_totals;
    // The same four rows as in record(): session and scope 0, each for the table and for all
    // tables.
    for (const qint64 scope : {session_, qint64{0}}) {
        for (const QString& table : {text(round.table), kAllTables}) {
            t.bindValue(0, scope);
            t.bindValue(1, table);
            t.bindValue(2, static_cast<qint64>(round.decisions.size()));
            t.bindValue(3, not_best);
            t.bindValue(4, qint64{cost.units()});
            if (!t.exec())
                return fail_write(t.lastError());
        }
    }
    return true;
}

// The sums of a scope, one entry per table and one for all tables. A closed file or a failed query
// gives no error, just fewer entries.
std::vector<Totals> HistoryDatabase::totals(Scope scope) const {
    std::vector<Totals> out;
    bool all_tables = false;
    if (readable()) {
        QSqlQuery q(db_);
        q.prepare(QStringLiteral("SELECT table_id, rounds, wagered, paid, biggest_win, "
                                 "longest_win, longest_loss FROM totals WHERE scope = ? "
                                 "ORDER BY table_id"));
        q.bindValue(0, scope_id(scope));
        if (q.exec()) {
            while (q.next()) {
                Totals t;
                t.table = q.value(0).toString();
                t.rounds = q.value(1).toLongLong();
                t.wagered = money_at(q, 2);
                t.paid = money_at(q, 3);
                t.biggest_win = money_at(q, 4);
                t.longest_win = q.value(5).toInt();
                t.longest_loss = q.value(6).toInt();
                all_tables = all_tables || t.table.isEmpty();
                out.push_back(t);
            }
        }
    }
    // With no all-tables row, as before the first round of a session, an entry with default values
    // goes in front. The list is therefore never empty.
    if (!all_tables)
        out.insert(out.begin(), Totals{});
    return out;
}

// The most frequent result comes first; equal counts are ordered by the result's text, so the
// order does not change between calls. Empty when the history cannot be read.
std::vector<ResultCount> HistoryDatabase::results(Scope scope, const QString& table) const {
    std::vector<ResultCount> out;
    if (!readable())
        return out;
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT result, count FROM result_counts WHERE scope = ? AND "
                             "table_id = ? ORDER BY count DESC, result"));
    q.bindValue(0, scope_id(scope));
    q.bindValue(1, text(table));
    if (q.exec())
        while (q.next())
            out.push_back({q.value(0).toString(), q.value(1).toLongLong()});
    return out;
}

// Builds the WHERE condition that picks at most max_points rounds of a scope for a chart. An empty
// string means there is nothing to draw, and first_round is then left untouched. At least two
// points are needed, since the spacing divides by max_points - 1.
QString HistoryDatabase::spread_rounds(Scope scope, int max_points, qint64* first_round) const {
    if (!readable() || max_points < 2)
        return QString();
    QSqlQuery q(db_);
    q.prepare(QStringLiteral(
        "SELECT first_round, last_round FROM totals WHERE scope = ? AND table_id = ''"));
    q.bindValue(0, scope_id(scope));
    if (!q.exec() || !q.next())
        return QString();
    const qint64 first = q.value(0).toLongLong();
    const qint64 last = q.value(1).toLongLong();
    *first_round = first;

    // A scope's rounds have consecutive ids (one copy writes at a time, and a clear empties
    // all): the round number is the distance from the first, and evenly spread rounds are found
    // by id without reading the ones between.
    const qint64 span = last - first;
    QString where;
    // Both ends count: rounds 1 to 5 have a span of 4 but are 5 points.
    if (span + 1 <= max_points) {
        where = QStringLiteral("id BETWEEN %1 AND %2").arg(first).arg(last);
    } else {
        QStringList ids;
        // Multiplying before dividing keeps the spacing even and lands the last point exactly on
        // the last round: rounds 1 to 1000 in 5 points give 1, 250, 500, 750 and 1000. The span is
        // at least max_points here, so no id comes twice.
        for (int i = 0; i < max_points; ++i)
            ids << QString::number(first + span * i / (max_points - 1));
        where = QStringLiteral("id IN (%1)").arg(ids.join(QLatin1Char(',')));
    }
    if (scope == Scope::Session)
        where += QStringLiteral(" AND session = %1").arg(session_);
    return where;
}

// Points of the bankroll after a round, numbered from 1 within the scope: when the scope begins at
// id 40, id 42 becomes point 3.
std::vector<BankrollPoint> HistoryDatabase::bankroll(Scope scope, int max_points) const {
    std::vector<BankrollPoint> out;
    qint64 first = 0;
    const QString where = spread_rounds(scope, max_points, &first);
    if (where.isEmpty())
        return out;
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("SELECT id, bankroll FROM rounds WHERE %1 ORDER BY id").arg(where)))
        return out;
    while (q.next())
        out.push_back({q.value(0).toLongLong() - first + 1, money_at(q, 1)});
    return out;
}

std::vector<DecisionTotals> HistoryDatabase::decision_totals(Scope scope) const {
    std::vector<DecisionTotals> out;
    bool all_tables = false;
    if (readable()) {
        QSqlQuery q(db_);
        q.prepare(QStringLiteral("SELECT table_id, decisions, not_best, cost FROM "
                                 "decision_totals WHERE scope = ? ORDER BY table_id"));
        q.bindValue(0, scope_id(scope));
        if (q.exec()) {
            while (q.next()) {
                DecisionTotals t;
                t.table = q.value(0).toString();
                t.decisions = q.value(1).toLongLong();
                t.not_best = q.value(2).toLongLong();
                t.cost = money_at(q, 3);
                all_tables = all_tables || t.table.isEmpty();
                out.push_back(t);
            }
        }
    }
    // As in totals(), a default entry stands in when the all-tables row is missing.
    if (!all_tables)
        out.insert(out.begin(), DecisionTotals{});
    return out;
}

// What the decisions have cost since the start of the scope. The stored running cost spans
// sessions, so the value from before the first round is subtracted: 12 before a session and 15 at
// a round in it give 3. A round without decisions repeats the value before it.
std::vector<CostPoint> HistoryDatabase::decision_cost(Scope scope, int max_points) const {
    std::vector<CostPoint> out;
    qint64 first = 0;
    const QString where = spread_rounds(scope, max_points, &first);
    if (where.isEmpty())
        return out;
    // The running cost of the last decision at or before a round, found through the key.
    const QString running_at = QStringLiteral(
        "coalesce((SELECT running FROM decisions WHERE round <= %1 ORDER BY round DESC, seq DESC "
        "LIMIT 1), 0)");
    QSqlQuery q(db_);
    // One arg() call fills the three places together, so text put in for one is not searched for
    // the next marker.
    if (!q.exec(QStringLiteral("SELECT id, %1 - %2 FROM rounds WHERE %3 ORDER BY id")
                    .arg(running_at.arg(QStringLiteral("rounds.id")), running_at.arg(first - 1),
                         where)))
        return out;
    while (q.next())
        out.push_back({q.value(0).toLongLong() - first + 1, money_at(q, 1)});
    return out;
}

// Results of one table with the newest first, at most count of them.
std::vector<QString> HistoryDatabase::last_results(const QString& table, int count) const {
    std::vector<QString> out;
    if (!readable())
        return out;
    QSqlQuery q(db_);
    q.prepare(
        QStringLiteral("SELECT result FROM rounds WHERE table_id = ? ORDER BY id DESC LIMIT ?"));
    q.bindValue(0, text(table));
    q.bindValue(1, count);
    if (q.exec())
        while (q.next())
            out.push_back(q.value(0).toString());
    return out;
}

// Walks the rounds after after_id in order of id, handing them over complete with wagers and
// decisions. Two sorted cursors advance side by side, so one round is held at a time. Returns
// false when reading fails, possibly after some rounds were visited; a visit that returns false
// ends the walk, but the result is still true.
bool HistoryDatabase::for_each_round(const std::function<bool(const StoredRound&)>& visit,
                                     qint64 after_id) const {
    if (!readable())
        return false;
    QSqlQuery q(db_);
    // Spares Qt from keeping the rows already read, which matters with a long history. The cursor
    // can then only move forward.
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT r.id, r.session, r.table_id, r.time, r.outcome, r.result, r.paid, r.bankroll, "
        "w.kind, w.target, w.amount FROM rounds r LEFT JOIN wagers w ON w.round = r.id "
        "WHERE r.id > ? ORDER BY r.id, w.seq"));
    q.bindValue(0, after_id);
    if (!q.exec())
        return false;
    // The decisions in a cursor of their own, in the same order: joined to the wagers they would
    // repeat every wager once per decision.
    QSqlQuery d(db_);
    d.setForwardOnly(true);
    d.prepare(QStringLiteral("SELECT round, chosen, best, cost FROM decisions WHERE round > ? "
                             "ORDER BY round, seq"));
    d.bindValue(0, after_id);
    if (!d.exec())
        return false;
    bool more_decisions = d.next();
    // Moves the decision cursor up to round r and takes the decisions that belong to it. This
    // works because both queries are sorted by round; rows of a lower id are skipped, and the
    // first row of a higher one waits for its own round.
    const auto add_decisions = [&](StoredRound& r) {
        while (more_decisions && d.value(0).toLongLong() < r.id)
            more_decisions = d.next();
        while (more_decisions && d.value(0).toLongLong() == r.id) {
            r.record.decisions.push_back(
                {d.value(1).toString(), d.value(2).toString(), money_at(d, 3)});
            more_decisions = d.next();
        }
    };
    StoredRound current;
    bool have = false;
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        // A round with three wagers comes as three rows, so it is complete only when the next id
        // appears. Then it gets its decisions and is visited.
        if (!have || id != current.id) {
            if (have) {
                add_decisions(current);
                if (!visit(current))
                    return true;
            }
            current = StoredRound{};
            current.id = id;
            current.session = q.value(1).toLongLong();
            RoundRecord& r = current.record;
            r.table = q.value(2).toString();
            r.time = QDateTime::fromMSecsSinceEpoch(q.value(3).toLongLong(), Qt::UTC);
            r.outcome = q.value(4).toString();
            r.result = q.value(5).toString();
            r.paid = money_at(q, 6);
            r.bankroll_after = money_at(q, 7);
            have = true;
        }
        // The LEFT JOIN returns a round without wagers once, with NULL in the wager columns; it
        // keeps an empty list.
        if (!q.isNull(8))
            current.record.wagers.push_back(
                {q.value(8).toString(), q.value(9).toString(), money_at(q, 10)});
    }
    // No further id follows the last round, so it is handed over here. Whether the visitor wants
    // more no longer matters.
    if (have) {
        add_decisions(current);
        visit(current);
    }
    // next() returns false at the end and on an error alike, so the errors of both cursors tell a
    // full reading from a broken one.
    return q.lastError().type() == QSqlError::NoError && d.lastError().type() == QSqlError::NoError;
}

// Holds the whole history in memory; for_each_round() suits a long one better.
std::vector<StoredRound> HistoryDatabase::rounds() const {
    std::vector<StoredRound> out;
    for_each_round([&](const StoredRound& r) {
        out.push_back(r);
        return true;
    });
    return out;
}

// Empties the history in one transaction, so a failure leaves it as it was. Such a failure also
// stops recording, through fail_write().
bool HistoryDatabase::clear() {
    if (!readable())
        return false;
    if (!db_.transaction())
        return fail_write(db_.lastError());
    QSqlQuery q(db_);
    // Wagers and decisions go before the rounds they name, and rounds before their sessions,
    // because foreign keys are enforced. The current session's row stays, since later rounds are
    // still stored under its id.
    const QStringList steps = {
        QStringLiteral("DELETE FROM wagers"),
        QStringLiteral("DELETE FROM decisions"),
        QStringLiteral("DELETE FROM decision_totals"),
        QStringLiteral("DELETE FROM rounds"),
        QStringLiteral("DELETE FROM totals"),
        QStringLiteral("DELETE FROM result_counts"),
        QStringLiteral("DELETE FROM sessions WHERE id <> %1").arg(session_),
    };
    for (const QString& s : steps)
        if (!q.exec(s))
            return fail_write(q.lastError());
    if (!db_.commit())
        return fail_write(db_.lastError());
    return true;
}

// Writes a heading and then a line per round. On failure it returns false and sets error, which
// must not be null; lines already written stay in the device.
bool HistoryDatabase::export_csv(QIODevice& out, QString* error) const {
    if (!readable()) {
        *error = QCoreApplication::translate("HistoryDatabase", "the history is not open");
        return false;
    }
    CsvWriter csv(out);
    csv.row({QStringLiteral("round"), QStringLiteral("session"), QStringLiteral("time"),
             QStringLiteral("table"), QStringLiteral("wagers"), QStringLiteral("wagered"),
             QStringLiteral("paid"), QStringLiteral("net"), QStringLiteral("bankroll"),
             QStringLiteral("result"), QStringLiteral("outcome"), QStringLiteral("decisions"),
             QStringLiteral("not best"), QStringLiteral("decision cost")});
    const auto money = [](Money m) { return QString::fromStdString(m.to_text()); };
    const bool read = for_each_round([&](const StoredRound& s) {
        const RoundRecord& r = s.record;
        QStringList wagers;
        // A wager becomes its kind, its target if it has one, and its amount, parted by blanks;
        // several share one cell, parted by semicolons.
        for (const WagerRecord& w : r.wagers) {
            QStringList parts{w.kind};
            if (!w.target.isEmpty())
                parts << w.target;
            parts << money(w.amount);
            wagers << parts.join(QLatin1Char(' '));
        }
        QStringList decisions;
        qint64 not_best = 0;
        Money cost;
        for (const DecisionRecord& d : r.decisions) {
            decisions << QStringLiteral("%1 (best %2) %3").arg(d.chosen, d.best, money(d.cost));
            not_best += d.cost > Money() ? 1 : 0;
            cost += d.cost;
        }
        // A round without decisions leaves the counts empty rather than nought: nothing was
        // decided in it.
        const bool decided = !r.decisions.empty();
        // The values must keep the order of the headings above.
        csv.row({QString::number(s.id), QString::number(s.session),
                 r.time.toString(Qt::ISODateWithMs), r.table, wagers.join(QStringLiteral("; ")),
                 money(r.wagered()), money(r.paid), money(r.paid - r.wagered()),
                 money(r.bankroll_after), r.result, r.outcome, decisions.join(QStringLiteral("; ")),
                 decided ? QString::number(not_best) : QString(),
                 decided ? money(cost) : QString()});
        // Ends the reading at the first failed write. for_each_round() then still returns true,
        // which is why the check below asks the writer as well.
        return csv.ok();
    });
    if (!read || !csv.ok()) {
        *error = csv.ok() ? QCoreApplication::translate("HistoryDatabase",
                                                        "the history could not be read")
                          : out.errorString();
        return false;
    }
    return true;
}

bool HistoryDatabase::export_csv(const QString& file, QString* error) const {
    // QSaveFile writes to a temporary file and puts it in place on commit(), so an export that
    // fails leaves an existing file of that name unchanged.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    if (!export_csv(out, error)) {
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

// Caps how many pages the database may grow to. A write that needs more fails, and recording stops
// with DiskFull.
bool HistoryDatabase::limit_pages(int pages) {
    if (!readable())
        return false;
    QSqlQuery q(db_);
    return q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
}

// The texts are predicates, to be put after a subject by the caller. The switch has no default, so
// a compiler can warn when a new Fault is not handled.
QString fault_text(Fault fault) {
    switch (fault) {
    case Fault::None:
        return QCoreApplication::translate("HistoryDatabase", "is being recorded");
    case Fault::CannotOpen:
        return QCoreApplication::translate("HistoryDatabase", "could not be opened");
    case Fault::Locked:
        return QCoreApplication::translate("HistoryDatabase",
                                           "is in use by another running copy of Jackvale");
    case Fault::Damaged:
        return QCoreApplication::translate("HistoryDatabase", "is damaged");
    case Fault::DiskFull:
        return QCoreApplication::translate("HistoryDatabase",
                                           "could not be written: the disk is full");
    case Fault::WriteFailed:
        return QCoreApplication::translate("HistoryDatabase", "could not be written");
    case Fault::Foreign:
        return QCoreApplication::translate(
            "HistoryDatabase", "is another program's database, not a history of Jackvale");
    }
    return {};
}

} // namespace jkv::history
