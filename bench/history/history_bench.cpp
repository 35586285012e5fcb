// SPDX-License-Identifier: GPL-3.0-or-later
// The round history's speed: recording one round (median against the same round recorded into an
// in-memory database), bringing a file of a million rounds of the first version up to date (the
// longest frame of the window's thread against the time the upgrade takes), and opening the
// statistics window over it (against the same window over an empty file); then the same history
// with the player's decisions: the queries the window makes of them against the totals query it
// made before, the export against the export without them, and the window again.
#include "history/history_db.h"
#include "history/recorder.h"
#include "history/statistics_window.h"
#include "shell/shared_state.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace jkv;
using namespace jkv::history;

// Everything follows from n alone, so the file run and the in-memory run record exactly the same
// rounds. The payment is not worked out from the result: n = 36 bets on number 1, has the result
// 36 and is paid 50 dollars because 36 divides by 3.
RoundRecord sample_round(int n) {
    RoundRecord r;
    r.table = QStringLiteral("form50");
    r.wagers = {{QStringLiteral("Straight"), QString::number(n % 36 + 1), Money::dollars(10)},
                {QStringLiteral("Red"), QStringLiteral("1 3 5 7 9 12 14 16 18 19 21 23 25 27"),
                 Money::dollars(25)}};
    r.result = QString::number(n % 38);
    r.outcome = r.result + QStringLiteral(" red");
    r.paid = Money::dollars(n % 3 == 0 ? 50 : 0);
    r.bankroll_after = Money::dollars(10000 + n % 500);
    return r;
}

// Times in milliseconds, as read off a sorted list by spread().
struct Spread {
    double median, p90, p99, max;
};

// Takes its own copy to sort, so the caller's list keeps its order. It needs at least one time,
// since the last index is size - 1 and the maximum is the last element.
Spread spread(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    // The index is cut down to a whole number, with no interpolation between neighbours. For 11
    // times, q = 0.5 gives index 5, the true middle one, and q = 0.99 gives 9.9, so index 9. For
    // 20000 times, q = 0.99 gives index 19799.
    auto at = [&](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
    return {at(0.5), at(0.9), at(0.99), ms.back()};
}

// Declared ahead because time_records() calls it before its definition.
RoundRecord decided_round(int n);

// Records count rounds one by one through HistoryDatabase and times each call by itself. The path
// may also be ":memory:", which gives the reference figure. If the database does not open, the
// whole program ends, because every later ratio rests on these figures.
Spread time_records(const QString& path, int count, bool decided = false) {
    HistoryDatabase db;
    if (!db.open(path)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        std::exit(1);
    }
    std::vector<double> ms;
    QElapsedTimer t;
    for (int n = 0; n < count; ++n) {
        const RoundRecord r = decided ? decided_round(n) : sample_round(n);
        // Started only once the round is built, so that making its strings is not counted as
        // recording time.
        t.start();
        db.record(r);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return spread(ms);
}

// A file of version 1 with the rounds written by plain SQL, ten sessions, five tables.
void write_rounds(const QString& path, int rounds) {
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bulk"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        // Run in this order: the tables first, then the version number that makes HistoryDatabase
        // treat the file as one to upgrade, then BEGIN. The transaction stays open past this list
        // and is closed by the COMMIT further down, so all the rows are written in one commit.
        const char* steps[] = {
            "CREATE TABLE sessions(id INTEGER PRIMARY KEY, started INTEGER NOT NULL)",
            "CREATE TABLE rounds(id INTEGER PRIMARY KEY, session INTEGER NOT NULL REFERENCES "
            "sessions(id), table_id TEXT NOT NULL, time INTEGER NOT NULL, outcome TEXT NOT NULL, "
            "result TEXT NOT NULL, wagered INTEGER NOT NULL, paid INTEGER NOT NULL, bankroll "
            "INTEGER NOT NULL)",
            "CREATE TABLE wagers(round INTEGER NOT NULL REFERENCES rounds(id), seq INTEGER NOT "
            "NULL, kind TEXT NOT NULL, target TEXT NOT NULL, amount INTEGER NOT NULL, PRIMARY KEY "
            "(round, seq)) WITHOUT ROWID",
            "PRAGMA user_version = 1",
            "BEGIN",
            "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 10) "
            "INSERT INTO sessions SELECT i, i FROM s",
        };
        for (const char* s : steps)
            if (!q.exec(QString::fromLatin1(s)))
                std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        // Both %1 marks take the number of rounds. The session comes from integer division: with
        // 1000000 rounds, round 100000 gives 1 + 0 = 1, round 100001 gives 1 + 1 = 2 and the last
        // gives 1 + 9 = 10. The tables take turns by i % 5, so form1 and form30, the two that
        // add_decisions() picks, hold two fifths of the rounds.
        q.exec(QStringLiteral(
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                   "INSERT INTO rounds SELECT i, 1 + (i - 1) * 10 / %1, "
                   "CASE i % 5 WHEN 0 THEN 'form10' WHEN 1 THEN 'form50' WHEN 2 THEN 'form40' "
                   "WHEN 3 THEN 'form1' ELSE 'form30' END, 1700000000000 + i * 1000, "
                   "'outcome ' || i, CAST(i % 38 AS TEXT), 100000, "
                   "CASE WHEN i % 3 = 0 THEN 250000 ELSE 0 END, "
                   "100000000 + (i % 1000) * 10000 FROM n")
                   .arg(rounds));
        // One wager for each round, its amount copied from the round, so that the wagers add up to
        // what the round says was wagered.
        q.exec(QStringLiteral(
            "INSERT INTO wagers SELECT id, 0, 'Straight', result, wagered FROM rounds"));
        q.exec(QStringLiteral("COMMIT"));
    }
    // Qt requires that no database or query object still uses a connection when it is removed,
    // which is why the inner block ends first. The name is then free for add_decisions() to use
    // again.
    QSqlDatabase::removeDatabase(QStringLiteral("bulk"));
}

// Opens the statistics window and waits until it is painted; then the all-time scope.
std::pair<double, double> time_window() {
    QElapsedTimer t;
    t.start();
    auto* w = new StatisticsWindow;
    w->show();
    QApplication::processEvents();
    // grab() renders the window into a pixmap, so the painting is sure to be part of the time on
    // any platform.
    w->grab();
    const double open_ms = t.nsecsElapsed() / 1e6;
    // Restarted here, so the second figure holds only the change of scope and its repaint, not the
    // opening.
    t.start();
    w->findChild<QComboBox*>(QStringLiteral("scope"))->setCurrentIndex(1);
    QApplication::processEvents();
    w->grab();
    const double all_time_ms = t.nsecsElapsed() / 1e6;
    delete w;
    return {open_ms, all_time_ms};
}

// The recorder finds its file through the shared data folder, so the caller must close the
// recorder before measuring another folder. The database is asked for ahead of the loop to keep
// that first access out of the timed windows.
std::pair<Spread, Spread> time_windows(const QString& folder, int runs) {
    shared().Data_Dir = folder + QLatin1Char('/');
    recorder().database();
    std::vector<double> open, all;
    for (int k = 0; k < runs; ++k) {
        const auto [o, a] = time_window();
        open.push_back(o);
        all.push_back(a);
    }
    return {spread(open), spread(all)};
}

// The longest time the window's thread went without running its events while the recorder brought
// the folder's history up to date (a timer asks for every millisecond).
double longest_frame_while_upgrading(const QString& folder) {
    shared().Data_Dir = folder + QLatin1Char('/');
    QElapsedTimer since_last;
    double longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // The gap between two ticks is the time in which the thread ran no events: ticks at 2 ms
        // and 9 ms make a frame of 7 ms.
        longest = std::max(longest, since_last.nsecsElapsed() / 1e6);
        since_last.start();
    });
    // Started before the recorder is asked for its database, so whatever that call does on this
    // thread counts towards the first gap.
    since_last.start();
    tick.start();
    recorder().database();
    if (!recorder().upgrading())
        std::fprintf(stderr, "the recorder did not upgrade the file aside\n");
    // Waiting without a time limit is fine here because the 1 ms timer keeps waking the loop, and
    // the condition is then tested again.
    while (recorder().upgrading())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The stretch after the last tick has no later tick to count it, so it is added by hand.
    longest = std::max(longest, since_last.nsecsElapsed() / 1e6);
    return longest;
}

// Decisions for the blackjack and poker rounds written by plain SQL, one a round, a quarter of them
// costly, with their running cost and their all-time totals.
void add_decisions(const QString& path) {
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bulk"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        // Every round whose id divides by 4 gets a costly decision. The first rounds chosen are 3,
        // 4, 8 and 9, with costs 0, 1234, 1234 and 0 and running costs 0, 1234, 2468 and 2468. The
        // totals are cleared and rebuilt from the decisions, one row a table and one with an empty
        // table name for all of them. The file must already be upgraded, since write_rounds()
        // creates neither of these two tables.
        const char* steps[] = {
            "BEGIN",
            "INSERT INTO decisions(round, seq, chosen, best, cost, running) "
            "SELECT id, 0, 'stand', best, cost, sum(cost) OVER (ORDER BY id) FROM "
            "(SELECT id, CASE WHEN id % 4 = 0 THEN 'hit' ELSE 'stand' END AS best, "
            "CASE WHEN id % 4 = 0 THEN 1234 ELSE 0 END AS cost FROM rounds "
            "WHERE table_id IN ('form1', 'form30'))",
            "DELETE FROM decision_totals",
            "INSERT INTO decision_totals SELECT 0, r.table_id, count(*), sum(d.cost > 0), "
            "sum(d.cost) FROM decisions d JOIN rounds r ON r.id = d.round GROUP BY r.table_id",
            "INSERT INTO decision_totals SELECT 0, '', count(*), sum(cost > 0), sum(cost) "
            "FROM decisions",
            "COMMIT",
        };
        for (const char* s : steps)
            if (!q.exec(QString::fromLatin1(s)))
                std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bulk"));
}

// Two decisions a round: the first matches the best play and costs nothing, the second differs and
// costs n % 7 cents. So n = 9 costs 2 cents, while n = 7 costs nothing although the plays differ.
RoundRecord decided_round(int n) {
    RoundRecord r;
    r.table = n % 2 == 0 ? QStringLiteral("form1") : QStringLiteral("form30");
    r.wagers = {{QStringLiteral("Hand"), QString(), Money::dollars(10)}};
    r.result = r.outcome = QStringLiteral("Lose");
    r.bankroll_after = Money::dollars(10000 - n % 500);
    r.decisions = {{QStringLiteral("hit"), QStringLiteral("hit"), Money()},
                   {QStringLiteral("stand"), QStringLiteral("hit"), Money::cents(n % 7)}};
    return r;
}

// The median time of a query, over runs.
template <class Query> double median_ms(int runs, Query query) {
    std::vector<double> ms;
    QElapsedTimer t;
    for (int k = 0; k < runs; ++k) {
        t.start();
        query();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return spread(ms).median;
}

// The file is opened before the clock starts, so only the export is timed. A failed export is
// reported on stderr and its time is still returned.
double export_ms(const QString& path, const QString& csv) {
    HistoryDatabase db;
    db.open(path);
    QElapsedTimer t;
    t.start();
    QString error;
    if (!db.export_csv(csv, &error))
        std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before the QApplication is made, which is when Qt chooses its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Sets the size of the bulk history only; the runs that time single records keep their fixed
    // 20000 rounds.
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 1'000'000;
    QTemporaryDir dir;

    const Spread file = time_records(dir.filePath(QStringLiteral("record.sqlite")), 20000);
    const Spread memory = time_records(QStringLiteral(":memory:"), 20000);
    std::printf("record one round (20000, 2 wagers each): median %.3f ms, p90 %.3f, p99 %.3f, "
                "max %.3f (target: median <= 1 ms)\n",
                file.median, file.p90, file.p99, file.max);
    std::printf("  reference, the same into an in-memory database: median %.3f ms; ratio %.2f\n",
                memory.median, file.median / memory.median);
    const Spread decided =
        time_records(dir.filePath(QStringLiteral("decided.sqlite")), 20000, true);
    std::printf("record one round with two decisions: median %.3f ms, p99 %.3f; ratio %.2f to "
                "the round without\n",
                decided.median, decided.p99, decided.median / file.median);

    // Each history gets a folder of its own because the recorder is pointed at a folder, not at a
    // file. SQLite creates a missing file but not a missing folder.
    QDir(dir.path()).mkdir(QStringLiteral("big"));
    QDir(dir.path()).mkdir(QStringLiteral("empty"));
    const QString big = dir.filePath(QStringLiteral("big/history.sqlite"));
    QElapsedTimer t;
    t.start();
    write_rounds(big, rounds);
    std::printf("%d rounds written by plain SQL as version 1: %.0f ms\n", rounds,
                t.nsecsElapsed() / 1e6);
    QDir(dir.path()).mkdir(QStringLiteral("upgrade"));
    // Copied while the file is still version 1. Opening the original below upgrades it in place,
    // and the run through the recorder needs one not yet upgraded.
    QFile::copy(big, dir.filePath(QStringLiteral("upgrade/history.sqlite")));
    t.start();
    {
        HistoryDatabase db;
        if (!db.open(big)) {
            std::fprintf(stderr, "migration failed: %s\n", qPrintable(db.fault_detail()));
            return 1;
        }
        // These rounds are why the statistics window's line reports rounds + 1000.
        for (int n = 0; n < 1000; ++n)
            db.record(sample_round(n));
    }
    const double held_ms = t.nsecsElapsed() / 1e6;
    std::printf("migrated to the current version (totals of every round), on the calling thread: "
                "%.0f ms\n",
                held_ms);
    const double frame_ms = longest_frame_while_upgrading(dir.filePath(QStringLiteral("upgrade")));
    // Lets go of the upgraded copy, so that the next measurement starts on its own folder.
    recorder().close();
    std::printf("the same upgrade as the program runs it, aside: longest frame of the window's "
                "thread %.1f ms (target: <= 16 ms) against %.0f ms held by the upgrade in place; "
                "ratio %.4f\n",
                frame_ms, held_ms, frame_ms / held_ms);

    const auto [empty_open, empty_all] = time_windows(dir.filePath(QStringLiteral("empty")), 11);
    recorder().close();
    const auto [big_open, big_all] = time_windows(dir.filePath(QStringLiteral("big")), 11);
    recorder().close();
    std::printf("statistics window open and painted, %d rounds: median %.1f ms (max %.1f), "
                "all-time scope shown: median %.1f ms (target: <= 200 ms)\n",
                rounds + 1000, big_open.median, big_open.max, big_all.median);
    std::printf("  reference, over an empty history: open %.1f ms, all time %.1f ms; ratio "
                "%.2f and %.2f\n",
                empty_open.median, empty_all.median, big_open.median / empty_open.median,
                big_all.median / empty_all.median);

    const QString csv = dir.filePath(QStringLiteral("export.csv"));
    // Must come before add_decisions(), being the base that the export with decisions is compared
    // to.
    const double plain_export = export_ms(big, csv);
    add_decisions(big);
    const double decided_export = export_ms(big, csv);
    {
        HistoryDatabase db;
        db.open(big);
        // Adds 2000 decisions through record() itself. They come after the second export was
        // timed, so they play no part in the export's ratio.
        for (int n = 0; n < 1000; ++n)
            db.record(decided_round(n));
        const int runs = 51;
        const double totals = median_ms(runs, [&] { db.totals(Scope::AllTime); });
        const double decisions = median_ms(runs, [&] { db.decision_totals(Scope::AllTime); });
        const double bankroll = median_ms(runs, [&] { db.bankroll(Scope::AllTime, 400); });
        const double cost_all = median_ms(runs, [&] { db.decision_cost(Scope::AllTime, 400); });
        const double cost_session = median_ms(runs, [&] { db.decision_cost(Scope::Session, 400); });
        std::printf("with %lld decisions: the window's queries of them, medians of %d: decision "
                    "totals %.3f ms, cost over the rounds (400 points) %.3f ms all time and "
                    "%.3f ms this session\n",
                    static_cast<long long>(db.decision_totals(Scope::AllTime).front().decisions),
                    runs, decisions, cost_all, cost_session);
        std::printf("  reference, the totals query %.3f ms and the bankroll (400 points) %.3f "
                    "ms; ratios %.2f, %.2f and %.2f to the totals, %.2f of the cost to the "
                    "bankroll\n",
                    totals, bankroll, decisions / totals, cost_all / totals, cost_session / totals,
                    cost_all / bankroll);
    }
    std::printf("CSV export with the decisions: %.0f ms against %.0f ms before they were added; "
                "ratio %.2f\n",
                decided_export, plain_export, decided_export / plain_export);
    // The same folder as for big_open, now with the decisions in it. The block above has ended, so
    // its own connection to the file is closed before the recorder opens it.
    const auto [decided_open, decided_all] = time_windows(dir.filePath(QStringLiteral("big")), 11);
    recorder().close();
    std::printf("statistics window with the decisions: open %.1f ms, all time %.1f ms; ratios "
                "%.2f and %.2f to the window before they were added\n",
                decided_open.median, decided_all.median, decided_open.median / big_open.median,
                decided_all.median / big_all.median);
    return 0;
}
