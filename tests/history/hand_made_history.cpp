// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_made_history.h"

#include "history/schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

namespace jkv::history::testing {

namespace {

// Builds rounds with known results and puts them into history files by different routes, so that
// the tests can compare what is read back with sums done by hand. The two lists of rounds are made
// with one helper, which uses the result text as the target of each wager as well. One route
// records through HistoryDatabase and opens the file again at each change of session; the other
// inserts rows by plain SQL, and can then migrate them to version 2. A failed ASSERT leaves only
// the function it stands in, so a caller carries on after it.
RoundRecord round(const char* table, std::vector<std::int64_t> stakes, std::int64_t paid,
                  const char* result, std::int64_t bankroll, int minute) {
    RoundRecord r;
    r.table = QString::fromLatin1(table);
    for (std::int64_t s : stakes)
        r.wagers.push_back({QStringLiteral("Straight"), QString::fromLatin1(result), usd(s)});
    r.paid = usd(paid);
    r.result = QString::fromLatin1(result);
    r.outcome = QStringLiteral("drew ") + r.result;
    r.bankroll_after = usd(bankroll);
    r.time = QDateTime(QDate(2024, 5, 1), QTime(20, minute), Qt::UTC);
    return r;
}

} // namespace

// The bankrolls follow from 10000 before the first round: 10000 + 350 = 10350, then 10300, and so
// on to 10045. Changing a stake or a payment means changing the later bankrolls and the expected
// totals in the tests.
std::vector<HandRound> hand_made_rounds() {
    // Net of each round: +350 -50 +10 0 -10 | -5 +30 +20 +10 -10.
    return {
        {1, round("form50", {10}, 360, "17", 10350, 0)},
        {1, round("form50", {25, 25}, 0, "5", 10300, 1)},
        {1, round("form1", {10}, 20, "Win", 10310, 2)},
        {1, round("form1", {10}, 10, "Push", 10310, 3)},
        {1, round("form50", {10}, 0, "17", 10300, 4)},
        {2, round("form50", {5}, 0, "00", 9995, 10)},
        {2, round("form1", {20}, 50, "Blackjack", 10025, 11)},
        {2, round("form1", {20}, 40, "Win", 10045, 12)},
        {2, round("form50", {10}, 20, "5", 10055, 13)},
        {2, round("form1", {10}, 0, "Lose", 10045, 14)},
    };
}

std::vector<HandRound> decided_rounds() {
    // Changes the first wager only, so the round needs at least one stake.
    const auto with = [](RoundRecord r, std::vector<DecisionRecord> decisions) {
        r.wagers.front().kind = QStringLiteral("Hand");
        r.decisions = std::move(decisions);
        return r;
    };
    // A dollar is 10000 units: 5000 is 0.50 and 12345 is 1.2345.
    const auto cost = [](std::int64_t units) { return Money::from_units(units); };
    return {
        {1, with(round("form1", {10}, 0, "Lose", 9990, 30), {{"double", "hit", cost(5000)}})},
        {1, round("form50", {10}, 0, "17", 9980, 31)},
        {2,
         with(round("form30", {5}, 0, "Nothing", 9975, 40), {{"KH QH", "KH QH JH", cost(4000)}})},
        {2, with(round("form30", {5}, 10, "Jacks or Better", 9980, 41), {{"AS AD", "AS AD", {}}})},
        {2, with(round("form1", {10}, 0, "Lose", 9970, 42),
                 {{"hit", "hit", {}}, {"stand", "hit", cost(12345)}})},
        {2, with(round("form1", {10}, 0, "Lose", 9960, 43), {{"hit", "stand", {}}})},
        {2, round("form50", {10}, 0, "5", 9950, 44)},
    };
}

void record_hand_made(HistoryDatabase& db, const QString& path) {
    record_in_sessions(db, path, hand_made_rounds());
}

void record_in_sessions(HistoryDatabase& db, const QString& path,
                        const std::vector<HandRound>& rounds) {
    // No round has session 0, so the first one always opens the file.
    int session = 0;
    for (const HandRound& r : rounds) {
        if (r.session != session) {
            db.close();
            ASSERT_TRUE(db.open(path)) << db.fault_detail().toStdString();
            session = r.session;
        }
        ASSERT_TRUE(db.record(r.record)) << db.fault_detail().toStdString();
    }
}

void write_version_1(const QString& path) {
    RawConnection raw(path);
    QSqlDatabase& db = raw.db();
    QSqlError error;
    ASSERT_TRUE(create_version_1(db, &error)) << error.text().toStdString();
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO sessions(id, started) VALUES (1, 0), (2, 1)")));
    // Ids are given out here, 1 to 10, because the wagers refer to their round by them.
    qint64 id = 0;
    for (const HandRound& h : hand_made_rounds()) {
        const RoundRecord& r = h.record;
        ++id;
        q.prepare(QStringLiteral("INSERT INTO rounds VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // The INSERT names no columns, so the order here has to be that of the table.
        const QVariantList values = {id,
                                     h.session,
                                     r.table,
                                     r.time.toMSecsSinceEpoch(),
                                     r.outcome,
                                     r.result,
                                     qint64{r.wagered().units()},
                                     qint64{r.paid.units()},
                                     qint64{r.bankroll_after.units()}};
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        // k is the wager's place in its round: the second round, with two stakes, gives (2, 0) and
        // (2, 1), making eleven wagers in all.
        for (std::size_t k = 0; k < r.wagers.size(); ++k) {
            q.prepare(QStringLiteral("INSERT INTO wagers VALUES (?, ?, ?, ?, ?)"));
            q.bindValue(0, id);
            q.bindValue(1, static_cast<qint64>(k));
            q.bindValue(2, r.wagers[k].kind);
            q.bindValue(3, r.wagers[k].target);
            q.bindValue(4, qint64{r.wagers[k].amount.units()});
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
    }
}

void write_version_2(const QString& path) {
    write_version_1(path);
    RawConnection raw(path);
    QSqlError error;
    bool newer = false;
    ASSERT_TRUE(migrate_to_version(raw.db(), 2, &error, &newer)) << error.text().toStdString();
    ASSERT_EQ(raw.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("2"));
    raw.value(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
}

RawConnection::RawConnection(const QString& path) {
    // Qt keeps connections by name for the whole process, and adding a name again replaces the
    // earlier connection; counting keeps them apart.
    static int count = 0;
    name_ = QStringLiteral("raw_%1").arg(++count);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(path);
    EXPECT_TRUE(db_.open()) << db_.lastError().text().toStdString();
}

RawConnection::~RawConnection() {
    db_.close();
    // The handle has to be let go before the name is removed, or Qt warns that the connection is
    // still in use.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

QString RawConnection::value(const QString& sql) {
    QSqlQuery q(db_);
    // An error and a query without rows look the same to the caller.
    if (!q.exec(sql) || !q.next())
        return QString();
    return q.value(0).toString();
}

} // namespace jkv::history::testing
