// SPDX-License-Identifier: GPL-3.0-or-later
#include "hand_made_history.h"
#include "history/csv.h"
#include "history/history_db.h"
#include "history/schema.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace jkv::history {

// Printed by gtest in failures.
void PrintTo(const Totals& t, std::ostream* os) {
    *os << "{" << t.table.toStdString() << ": " << t.rounds << " rounds, wagered "
        << t.wagered.to_text() << ", paid " << t.paid.to_text() << ", biggest "
        << t.biggest_win.to_text() << ", streaks +" << t.longest_win << " -" << t.longest_loss
        << "}";
}
// These printers stand outside the unnamed namespace, beside the types they print, because gtest
// finds PrintTo by the namespace of its argument.
void PrintTo(const ResultCount& c, std::ostream* os) {
    *os << c.result.toStdString() << " x" << c.count;
}
void PrintTo(const BankrollPoint& p, std::ostream* os) {
    *os << "#" << p.round << " " << p.bankroll.to_text();
}
void PrintTo(const DecisionTotals& d, std::ostream* os) {
    *os << "{" << d.table.toStdString() << ": " << d.decisions << " decisions, " << d.not_best
        << " not the best, cost " << d.cost.to_text() << "}";
}
void PrintTo(const CostPoint& p, std::ostream* os) {
    *os << "#" << p.round << " " << p.cost.to_text();
}

namespace {

using testing::RawConnection;
using testing::usd;

// Amounts are in whole dollars; the last two numbers are the longest runs of won and of lost
// rounds.
Totals totals(const char* table, qint64 rounds, std::int64_t wagered, std::int64_t paid,
              std::int64_t biggest, int win, int loss) {
    return {QString::fromLatin1(table), rounds, usd(wagered), usd(paid), usd(biggest), win, loss};
}

// The totals of the hand-made history, worked out by hand; tables in identifier order, the
// all-tables row ("") first.
const std::vector<Totals> kAllTime = {
    totals("", 10, 155, 500, 350, 3, 2),
    totals("form1", 5, 70, 120, 30, 2, 1),
    totals("form50", 5, 85, 380, 350, 1, 3),
};
// Rounds six to ten, with nets -5 +30 +20 +10 -10: wagered 5 + 20 + 20 + 10 + 10 = 65, paid 50 +
// 40 + 20 = 110, three wins in a row and never two losses.
const std::vector<Totals> kSecondSession = {
    totals("", 5, 65, 110, 30, 3, 1),
    totals("form1", 3, 50, 90, 30, 2, 1),
    totals("form50", 2, 15, 20, 10, 1, 1),
};

// The folder is new for each test and goes with the fixture, so tests can use the same file name
// without meeting each other's files.
struct Files : ::testing::Test {
    QTemporaryDir dir;
    QString file(const char* name = "history.sqlite") const { return dir.filePath(name); }
};

// The hand-made history either recorded round by round or written as version 1 or 2 and migrated
// (in one step, or a few rounds a step apart from the opening): all give the same statistics.
enum class Written { Recorded, MigratedFromVersion1, MigratedFromVersion2, MigratedInSmallSteps };

struct HandMadeHistory : Files, ::testing::WithParamInterface<Written> {
    // As a member of the derived fixture it is destroyed before the folder in the base, so the
    // file is closed before it is deleted.
    HistoryDatabase db;
    void SetUp() override {
        if (GetParam() == Written::Recorded) {
            testing::record_hand_made(db, file());
        } else if (GetParam() == Written::MigratedInSmallSteps) {
            testing::write_version_1(file());
            std::vector<double> shares;
            UpgradeSteps steps;
            steps.rounds_per_step = 3;
            steps.progress = [&](double done) { shares.push_back(done); };
            // The upgrade runs on a temporary object, which is gone at the end of the statement,
            // before db opens the same file.
            ASSERT_TRUE(HistoryDatabase().upgrade(file(), steps));
            // Ten rounds in steps of three, then the end.
            EXPECT_EQ(shares, (std::vector<double>{0.3, 0.6, 0.9, 1.0, 1.0}));
            // Read before db.open(), which would migrate an old file itself; so the version here
            // shows that upgrade() did the work.
            EXPECT_EQ(HistoryDatabase::version_in_header(file()), kSchemaVersion);
            ASSERT_TRUE(db.open(file())) << db.fault_detail().toStdString();
        } else {
            if (GetParam() == Written::MigratedFromVersion2)
                testing::write_version_2(file());
            else
                testing::write_version_1(file());
            // No upgrade() comes first on this path: open() has to bring the old file up by
            // itself.
            ASSERT_TRUE(db.open(file())) << db.fault_detail().toStdString();
        }
        // The recorded history is still in its second session; opening the migrated one started
        // a third.
        ASSERT_EQ(db.session(), GetParam() == Written::Recorded ? 2 : 3);
    }
};

TEST_P(HandMadeHistory, TotalsForAllTimeMatchTheHandSums) {
    const std::vector<Totals> totals = db.totals(Scope::AllTime);
    // The runs show two rules. The -10 that ends the first session and the -5 that starts the
    // second make a run of two losses, so a run goes on across sessions. At form1 the nets are +10
    // 0 +30 +20 -10 and the longest win is 2, not 3, so a push ends a run.
    EXPECT_EQ(totals, kAllTime);
    ASSERT_FALSE(totals.empty());
    const Totals& all = totals.front();
    EXPECT_EQ(all.net(), usd(345));
    ASSERT_TRUE(all.return_percent());
    // The return is what was paid back in percent of what was wagered, 500 / 155 or about 322.6;
    // the tolerance allows for rounding in doubles.
    EXPECT_NEAR(*all.return_percent(), 100.0 * 500 / 155, 1e-9);
}

TEST_P(HandMadeHistory, TotalsOfTheSession) {
    if (GetParam() == Written::Recorded) {
        EXPECT_EQ(db.totals(Scope::Session), kSecondSession);
    } else {
        // The session that migrated the file has no rounds yet: only the empty all-tables row.
        EXPECT_EQ(db.totals(Scope::Session), std::vector<Totals>{Totals{}});
        // With nothing wagered there is nothing to divide by, so the result is empty rather than
        // nought.
        EXPECT_FALSE(db.totals(Scope::Session).front().return_percent());
    }
}

TEST_P(HandMadeHistory, ResultsMostFrequentFirst) {
    // Results that came equally often stand in text order, not by number: "17" comes before "5"
    // because '1' sorts before '5'. The same rule puts Blackjack, Lose and Push in that order
    // below.
    EXPECT_EQ(db.results(Scope::AllTime, QStringLiteral("form50")),
              (std::vector<ResultCount>{{"17", 2}, {"5", 2}, {"00", 1}}));
    EXPECT_EQ(db.results(Scope::AllTime, QStringLiteral("form1")),
              (std::vector<ResultCount>{{"Win", 2}, {"Blackjack", 1}, {"Lose", 1}, {"Push", 1}}));
    // A table without rounds gives an empty list.
    EXPECT_TRUE(db.results(Scope::AllTime, QStringLiteral("form30")).empty());
    if (GetParam() == Written::Recorded) {
        EXPECT_EQ(db.results(Scope::Session, QStringLiteral("form50")),
                  (std::vector<ResultCount>{{"00", 1}, {"5", 1}}));
    }
}

TEST_P(HandMadeHistory, BankrollEveryRoundOrEvenlySpread) {
    const std::int64_t after[] = {10350, 10300, 10310, 10310, 10300,
                                  9995,  10025, 10045, 10055, 10045};
    std::vector<BankrollPoint> every;
    for (int i = 0; i < 10; ++i)
        every.push_back({i + 1, usd(after[i])});
    // With a limit above the number of rounds, each round has its point. The smaller limit below
    // spaces four points over ten rounds by (10 - 1) / (4 - 1) = 3, giving rounds 1, 4, 7 and 10.
    EXPECT_EQ(db.bankroll(Scope::AllTime, 400), every);
    // Four points over ten rounds: the first, the last and two evenly between.
    EXPECT_EQ(db.bankroll(Scope::AllTime, 4),
              (std::vector<BankrollPoint>{
                  {1, usd(10350)}, {4, usd(10310)}, {7, usd(10025)}, {10, usd(10045)}}));
    if (GetParam() == Written::Recorded) {
        // Points are numbered within the scope: the sixth round of the file is the session's
        // first.
        EXPECT_EQ(db.bankroll(Scope::Session, 400), (std::vector<BankrollPoint>{{1, usd(9995)},
                                                                                {2, usd(10025)},
                                                                                {3, usd(10045)},
                                                                                {4, usd(10055)},
                                                                                {5, usd(10045)}}));
    }
}

TEST_P(HandMadeHistory, LastResultsOfATableNewestFirst) {
    // In order of play form50 gave 17, 5, 17, 00, 5, so the newest three, read backwards, are 5,
    // 00 and 17.
    EXPECT_EQ(db.last_results(QStringLiteral("form50"), 3),
              (std::vector<QString>{"5", "00", "17"}));
    // Asking for more than there are gives what there is: five results, without padding.
    EXPECT_EQ(db.last_results(QStringLiteral("form50"), 12).size(), 5u);
    EXPECT_TRUE(db.last_results(QStringLiteral("form10"), 12).empty());
}

TEST_P(HandMadeHistory, RoundsReadBackAsWritten) {
    const std::vector<testing::HandRound> made = testing::hand_made_rounds();
    const std::vector<StoredRound> stored = db.rounds();
    ASSERT_EQ(stored.size(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        // Ids run from 1 without gaps whether the program recorded the rounds or a migration
        // carried them over.
        EXPECT_EQ(stored[i].id, static_cast<qint64>(i + 1));
        EXPECT_EQ(stored[i].session, made[i].session);
        EXPECT_EQ(stored[i].record, made[i].record);
    }
}

TEST_P(HandMadeHistory, NewRoundsCarryOnTheStreaks) {
    // Blackjack's last round lost; one more loss makes a run of two there and at all tables.
    RoundRecord r = testing::hand_made_rounds().back().record;
    // The added round is form1's last loss once more. In a migrated file it falls into a new
    // session, and the all-time run has to go on there too.
    ASSERT_TRUE(db.record(r));
    const std::vector<Totals> t = db.totals(Scope::AllTime);
    EXPECT_EQ(t[0].longest_loss, 2);
    EXPECT_EQ(t[0].rounds, 11);
    EXPECT_EQ(t[1].longest_loss, 2);
    // 70 before and 10 for the new round. The rows are all tables, form1 and form50, in that
    // order, and the last must not change.
    EXPECT_EQ(t[1].wagered, usd(80));
    EXPECT_EQ(t[2], kAllTime[2]);
}

TEST_P(HandMadeHistory, ClearEmptiesEverythingAndRecordingGoesOn) {
    ASSERT_TRUE(db.clear());
    EXPECT_TRUE(db.rounds().empty());
    EXPECT_EQ(db.totals(Scope::AllTime), std::vector<Totals>{Totals{}});
    EXPECT_TRUE(db.results(Scope::AllTime, QStringLiteral("form50")).empty());
    EXPECT_TRUE(db.bankroll(Scope::AllTime, 400).empty());

    // No reopening in between: the same object has to be able to record straight after clearing.
    ASSERT_TRUE(db.record(testing::hand_made_rounds().front().record));
    // One round of 10 paying 360 has a net of 350, which is also the biggest win; nothing of the
    // earlier runs may be left in the counts.
    EXPECT_EQ(db.totals(Scope::AllTime)[0], totals("", 1, 10, 360, 350, 1, 0));
    EXPECT_EQ(db.bankroll(Scope::AllTime, 400), (std::vector<BankrollPoint>{{1, usd(10350)}}));
}

// Runs each TEST_P of the fixture once for each way of writing the file. gtest needs the names
// from the lambda to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Written, HandMadeHistory,
                         ::testing::Values(Written::Recorded, Written::MigratedFromVersion1,
                                           Written::MigratedFromVersion2,
                                           Written::MigratedInSmallSteps),
                         [](const auto& info) {
                             switch (info.param) {
                             case Written::Recorded:
                                 return "Recorded";
                             case Written::MigratedFromVersion1:
                                 return "MigratedFromVersion1";
                             case Written::MigratedFromVersion2:
                                 return "MigratedFromVersion2";
                             case Written::MigratedInSmallSteps:
                                 // The last case leaves the switch for the final return, so the
                                 // lambda gives a name on every path.
                                 break;
                             }
                             return "MigratedInSmallSteps";
                         });

TEST_F(Files, MigrationFromVersion1KeepsTheRowsAndReachesTheCurrentVersion) {
    testing::write_version_1(file());
    {
        HistoryDatabase db;
        // The inner block closes this object before the plain connection below looks at the file.
        ASSERT_TRUE(db.open(file()));
    }
    RawConnection raw(file());
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA user_version")), QString::number(kSchemaVersion));
    EXPECT_EQ(raw.value(QStringLiteral("SELECT count(*) FROM rounds")), QStringLiteral("10"));
    // One more than the rounds, because the second round has two wagers.
    EXPECT_EQ(raw.value(QStringLiteral("SELECT count(*) FROM wagers")), QStringLiteral("11"));
    // SQLite keeps the WAL mode in the file itself, so another connection sees what the program
    // set.
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA application_id")),
              QString::number(history::kApplicationId));
}

// The decided rounds recorded in a new file, over their two sessions (the second left open).
struct DecidedHistory : Files {
    HistoryDatabase db;
    std::vector<testing::HandRound> made = testing::decided_rounds();
    // The second session is still open afterwards, so Scope::Session means rounds three to seven
    // in the tests below.
    void SetUp() override { testing::record_in_sessions(db, file(), made); }
};

// Takes the cost in units, not dollars, because the sums have fractions: 21345 is 2.1345 dollars.
DecisionTotals decided(const char* table, qint64 decisions, qint64 not_best, std::int64_t units) {
    return {QString::fromLatin1(table), decisions, not_best, Money::from_units(units)};
}

TEST_F(DecidedHistory, RoundsAndTheirDecisionsReadBackExactly) {
    const std::vector<StoredRound> stored = db.rounds();
    ASSERT_EQ(stored.size(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored[i].session, made[i].session);
        EXPECT_EQ(stored[i].record, made[i].record);
    }
    // Read from the middle, and stopped early: each round with its own decisions only.
    std::vector<RoundRecord> after;
    // Starting after round 4, the first round delivered is number 5, which is made[4]. The
    // callback returns false once it holds two rounds, and that has to end the reading before
    // round 7.
    db.for_each_round(
        [&](const StoredRound& r) {
            after.push_back(r.record);
            return after.size() < 2;
        },
        4);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], made[4].record);
    EXPECT_EQ(after[1], made[5].record);
}

TEST_F(DecidedHistory, DecisionTotalsPerTableAndScope) {
    // A play other than the best that costs nothing is as good as the best.
    EXPECT_EQ(db.decision_totals(Scope::AllTime),
              (std::vector<DecisionTotals>{decided("", 6, 3, 21345), decided("form1", 4, 2, 17345),
                                           decided("form30", 2, 1, 4000)}));
    // Without the first session's one decision and its 5000 units: 6 - 1 = 5 decisions, and 21345
    // - 5000 = 16345. form50 has no row in either scope, since its rounds carry no decisions.
    EXPECT_EQ(db.decision_totals(Scope::Session),
              (std::vector<DecisionTotals>{decided("", 5, 2, 16345), decided("form1", 3, 1, 12345),
                                           decided("form30", 2, 1, 4000)}));
}

TEST_F(DecidedHistory, TheShareOfTheLossFromThePlayersChoices) {
    // The share is the cost of the choices in percent of the net loss: over all tables 2.1345 of
    // 60 - 10 = 50, or 4.269 percent. Where nothing was lost, as at form30, there is no share at
    // all.
    const struct {
        Scope scope;
        const char* table;
        std::optional<double> percent;
    } cases[] = {
        {Scope::AllTime, "", 100.0 * 2.1345 / 50},      // wagered 60, paid back 10
        {Scope::AllTime, "form1", 100.0 * 1.7345 / 30}, // nothing paid back
        {Scope::AllTime, "form30", std::nullopt},       // paid back as much as wagered
        {Scope::Session, "", 100.0 * 1.6345 / 30},
        {Scope::Session, "form1", 100.0 * 1.2345 / 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const std::vector<Totals> rounds = db.totals(c.scope);
        const std::vector<DecisionTotals> decisions = db.decision_totals(c.scope);
        // Works on both kinds of rows, since both have a table, and returns a copy. For a missing
        // table it marks the test as failed and falls back on the first row, so the list must not
        // be empty.
        const auto row = [&](const auto& rows) {
            for (const auto& r : rows)
                if (r.table == QString::fromLatin1(c.table))
                    return r;
            ADD_FAILURE() << "no row";
            return rows.front();
        };
        const std::optional<double> share = row(decisions).share_of_loss_percent(row(rounds));
        // Has to stop the test on a difference: below, c.percent is read whenever share has a
        // value.
        ASSERT_EQ(share.has_value(), c.percent.has_value());
        if (share) {
            EXPECT_NEAR(*share, *c.percent, 1e-9);
        }
    }
    // No decisions: no share, whatever was lost.
    EXPECT_FALSE(DecisionTotals{}.share_of_loss_percent(db.totals(Scope::AllTime).front()));
}

TEST_F(DecidedHistory, CostOverTheRoundsFromTheScopesFirstRound) {
    const auto at = [](qint64 round, std::int64_t units) {
        return CostPoint{round, Money::from_units(units)};
    };
    // The cost is a running sum: 5000 from round 1, 9000 with the 4000 of round 3, 21345 with the
    // 12345 of round 5. Rounds that cost nothing repeat the sum so far, so each round still has a
    // point.
    EXPECT_EQ(db.decision_cost(Scope::AllTime, 400),
              (std::vector<CostPoint>{at(1, 5000), at(2, 5000), at(3, 9000), at(4, 9000),
                                      at(5, 21345), at(6, 21345), at(7, 21345)}));
    // The session counts from its own first round, without the first session's cost.
    EXPECT_EQ(db.decision_cost(Scope::Session, 400),
              (std::vector<CostPoint>{at(1, 4000), at(2, 4000), at(3, 16345), at(4, 16345),
                                      at(5, 16345)}));
    // At the same rounds as the bankroll.
    const std::vector<CostPoint> spread = db.decision_cost(Scope::AllTime, 3);
    EXPECT_EQ(spread, (std::vector<CostPoint>{at(1, 5000), at(4, 9000), at(7, 21345)}));
    // Both lists have to pick the same rounds for the same limit, so that a point of one can be
    // set against the point of the other at the same place.
    const std::vector<BankrollPoint> bankroll = db.bankroll(Scope::AllTime, 3);
    ASSERT_EQ(bankroll.size(), spread.size());
    for (std::size_t i = 0; i < spread.size(); ++i)
        EXPECT_EQ(bankroll[i].round, spread[i].round);
}

TEST_F(DecidedHistory, ClearEmptiesTheDecisionsAndTheirCostStartsAgain) {
    ASSERT_TRUE(db.clear());
    EXPECT_EQ(db.decision_totals(Scope::AllTime), std::vector<DecisionTotals>{DecisionTotals{}});
    EXPECT_TRUE(db.decision_cost(Scope::AllTime, 400).empty());
    ASSERT_TRUE(db.record(made[2].record));
    // The running sum and the round numbers both begin again: the 4000 stands at round 1, with
    // nothing left of the earlier 21345.
    EXPECT_EQ(db.decision_cost(Scope::AllTime, 400),
              (std::vector<CostPoint>{{1, Money::from_units(4000)}}));
    EXPECT_EQ(db.decision_totals(Scope::AllTime).front(), decided("", 1, 1, 4000));
}

TEST_F(DecidedHistory, CostsThatWouldOverflowAreRefusedNotRounded) {
    RoundRecord r = made[2].record;
    // The largest amount fits by itself, but not on top of the 21345 units already in the totals.
    r.decisions = {{"KH", "KH QH", Money::from_units(std::numeric_limits<std::int64_t>::max())}};
    EXPECT_FALSE(db.record(r));
    EXPECT_EQ(db.fault(), Fault::WriteFailed);
    // The refusal covers the whole round: neither its row nor any part of its decisions may stay
    // behind.
    EXPECT_EQ(db.rounds().size(), made.size());
    EXPECT_EQ(db.decision_totals(Scope::AllTime).front(), decided("", 6, 3, 21345));
}

TEST_F(DecidedHistory, CsvCarriesEachRoundsDecisionsAfterTheColumnsItHad) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString error;
    ASSERT_TRUE(db.export_csv(out, &error)) << error.toStdString();
    const QList<QByteArray> lines = out.data().split('\n');
    ASSERT_EQ(lines.size(), 9); // header, seven rounds, the empty rest
    EXPECT_EQ(lines[0], "round,session,time,table,wagers,wagered,paid,net,bankroll,result,outcome,"
                        "decisions,not best,decision cost\r");
    EXPECT_EQ(lines[1], "1,1,2024-05-01T20:30:00.000Z,form1,Hand Lose 10,10,0,-10,9990,Lose,"
                        "drew Lose,double (best hit) 0.5,1,0.5\r");
    // A round without decisions leaves its last three columns empty, which keeps it apart from one
    // whose decisions cost nothing.
    EXPECT_EQ(lines[2], "2,1,2024-05-01T20:31:00.000Z,form50,Straight 17 10,10,0,-10,9980,17,"
                        "drew 17,,,\r");
    EXPECT_EQ(lines[5], "5,2,2024-05-01T20:42:00.000Z,form1,Hand Lose 10,10,0,-10,9970,Lose,"
                        "drew Lose,hit (best hit) 0; stand (best hit) 1.2345,1,1.2345\r");
    // The play differs from the best but costs 0, so the count of plays not the best stays 0.
    EXPECT_EQ(lines[6], "6,2,2024-05-01T20:43:00.000Z,form1,Hand Lose 10,10,0,-10,9960,Lose,"
                        "drew Lose,hit (best stand) 0,0,0\r");
}

// A file of the version before the decisions keeps every round and records them from then on.
TEST_F(Files, AVersion2FileUpgradesKeepsItsRoundsAndRecordsDecisions) {
    testing::write_version_2(file());
    // Makes sure that the file really starts at version 2, so that the upgrade has something to
    // do.
    EXPECT_EQ(HistoryDatabase::version_in_header(file()), 2);
    std::vector<double> shares;
    UpgradeSteps steps;
    steps.progress = [&](double done) { shares.push_back(done); };
    ASSERT_TRUE(HistoryDatabase().upgrade(file(), steps));
    // Just one report, at the end, unlike the several that a version 1 file gives when it is
    // upgraded in small steps.
    EXPECT_EQ(shares, std::vector<double>{1.0});
    EXPECT_EQ(HistoryDatabase::version_in_header(file()), kSchemaVersion);

    HistoryDatabase db;
    ASSERT_TRUE(db.open(file())) << db.fault_detail().toStdString();
    EXPECT_EQ(db.decision_totals(Scope::AllTime), std::vector<DecisionTotals>{DecisionTotals{}});
    const std::vector<testing::HandRound> played = testing::decided_rounds();
    // The session numbers of these rounds play no part here: they are all recorded in the one
    // session that open() started.
    for (const testing::HandRound& r : played)
        ASSERT_TRUE(db.record(r.record)) << db.fault_detail().toStdString();
    const std::vector<StoredRound> stored = db.rounds();
    const std::vector<testing::HandRound> old = testing::hand_made_rounds();
    ASSERT_EQ(stored.size(), old.size() + played.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(i);
        // The first ten stored rounds are the old ones; from there the index is shifted by ten, so
        // stored[10] is played[0].
        EXPECT_EQ(stored[i].record, i < old.size() ? old[i].record : played[i - old.size()].record);
    }
    EXPECT_EQ(db.decision_totals(Scope::AllTime).front(), decided("", 6, 3, 21345));
    // The old rounds cost nothing: the cost starts with the first decided round, the eleventh.
    const std::vector<CostPoint> cost = db.decision_cost(Scope::AllTime, 400);
    // Ten old rounds and seven new ones; the limit of 400 leaves none out.
    ASSERT_EQ(cost.size(), 17u);
    EXPECT_EQ(cost[9], (CostPoint{10, Money()}));
    EXPECT_EQ(cost[10], (CostPoint{11, Money::from_units(5000)}));
    EXPECT_EQ(cost.back(), (CostPoint{17, Money::from_units(21345)}));
}

TEST_F(Files, ANewFileHasTheCurrentVersionAndOneSessionPerOpening) {
    for (int i = 1; i <= 3; ++i) {
        // Goes out of scope at the end of each pass, so the next pass opens the file afresh and
        // gets the next session number.
        HistoryDatabase db;
        ASSERT_TRUE(db.open(file()));
        EXPECT_TRUE(db.recording());
        EXPECT_EQ(db.session(), i);
    }
    RawConnection raw(file());
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA user_version")), QString::number(kSchemaVersion));
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA application_id")),
              QString::number(history::kApplicationId));
}

TEST_F(Files, OpeningFaults) {
    const QByteArray garbage(4096, 'x');
    // make() is called only when its row is tested, and its connections and files are closed when
    // it returns, so that open() meets a finished file.
    struct Row {
        const char* what;
        std::function<QString()> make; // gives the path to open
        Fault fault;
    };
    const Row rows[] = {
        {"a folder that does not exist",
         [&] { return dir.filePath(QStringLiteral("none/history.sqlite")); }, Fault::CannotOpen},
        {"a folder in the file's place",
         [&] {
             QDir(dir.path()).mkdir(QStringLiteral("folder.sqlite"));
             return file("folder.sqlite");
         },
         Fault::CannotOpen},
        {"a file that is no database",
         [&] {
             QFile f(file("garbage.sqlite"));
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(garbage);
             return f.fileName();
         },
         Fault::Damaged},
        {"a database whose pages after the header are overwritten",
         [&] {
             const QString path = file("damaged.sqlite");
             {
                 // Opening makes a genuine database first; it is closed again before its bytes are
                 // overwritten.
                 HistoryDatabase db;
                 EXPECT_TRUE(db.open(path));
             }
             QFile f(path);
             EXPECT_TRUE(f.open(QIODevice::ReadWrite));
             // The header of an SQLite file is its first 100 bytes. Writing from there on leaves
             // it valid, so the damage shows only when the pages are read.
             f.seek(100);
             f.write(garbage);
             return path;
         },
         Fault::Damaged},
        {"a file of a later version",
         [&] {
             const QString path = file("later.sqlite");
             RawConnection raw(path);
             raw.value(QStringLiteral("PRAGMA user_version = 99"));
             return path;
         },
         Fault::CannotOpen},
        {"another program's database",
         [&] {
             const QString path = file("notes.sqlite");
             RawConnection raw(path);
             // The version is still 0 as in a new file, but a table that isn't the program's is
             // there, so the file must not be taken for an empty one.
             raw.value(QStringLiteral("CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT)"));
             return path;
         },
         Fault::Foreign},
        {"another program's database with a rounds table of its own",
         [&] {
             const QString path = file("rounds.sqlite");
             RawConnection raw(path);
             raw.value(
                 QStringLiteral("CREATE TABLE rounds(id INTEGER PRIMARY KEY, score INTEGER)"));
             // With version 1 and a table called rounds it resembles an old history; neither the
             // number nor the name may be enough to accept it.
             raw.value(QStringLiteral("PRAGMA user_version = 1"));
             return path;
         },
         Fault::Foreign},
        {"a database marked by another application",
         [&] {
             const QString path = file("marked.sqlite");
             RawConnection raw(path);
             // No tables here: the other application's mark alone has to be enough to refuse the
             // file.
             raw.value(QStringLiteral("PRAGMA application_id = 1234"));
             return path;
         },
         Fault::Foreign},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const QString path = r.make();
        QFile before(path);
        // A missing file or a folder can't be read and gives an empty array; the comparison at the
        // end is then skipped, because opening fails there too.
        const QByteArray bytes = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
        before.close();

        HistoryDatabase db;
        EXPECT_FALSE(db.open(path));
        EXPECT_EQ(db.fault(), r.fault) << db.fault_detail().toStdString();
        EXPECT_FALSE(db.recording());
        EXPECT_FALSE(db.readable());
        // After a failed open() the object can still be called: recording is refused, and the
        // totals are the single empty all-tables row.
        EXPECT_FALSE(db.record(testing::hand_made_rounds().front().record));
        EXPECT_EQ(db.totals(Scope::AllTime), std::vector<Totals>{Totals{}});
        // What is there is the player's: left as it was.
        QFile after(path);
        if (after.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(after.readAll(), bytes);
        }
    }
}

TEST_F(Files, AnUpgradeAskedToStopLeavesTheFileAtItsVersion) {
    testing::write_version_1(file());
    // Already set when the upgrade begins, so it has to give up without finishing. The upgrade
    // gets a pointer to it, so it has to live until the call returns.
    std::atomic<bool> stop{true};
    UpgradeSteps steps;
    steps.stop = &stop;
    HistoryDatabase db;
    EXPECT_FALSE(db.upgrade(file(), steps));
    EXPECT_EQ(HistoryDatabase::version_in_header(file()), 1);
    RawConnection raw(file());
    EXPECT_EQ(raw.value(QStringLiteral("SELECT count(*) FROM rounds")), QStringLiteral("10"));
    // The totals table doesn't belong to version 1; finding it here would mean that part of the
    // upgrade had stayed in the file.
    EXPECT_EQ(raw.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'totals'")),
              QStringLiteral("0"));
}

TEST_F(Files, TheHeadersVersionWithoutOpeningTheFile) {
    EXPECT_EQ(HistoryDatabase::version_in_header(file("missing.sqlite")), -1);
    {
        QFile f(file("text.sqlite"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Longer than the 100 bytes of a header, so the content has to be what gives it away, not
        // the length.
        f.write(QByteArray(200, 'x'));
    }
    EXPECT_EQ(HistoryDatabase::version_in_header(file("text.sqlite")), -1);
    testing::write_version_1(file("one.sqlite"));
    EXPECT_EQ(HistoryDatabase::version_in_header(file("one.sqlite")), 1);
}

TEST_F(Files, ALaterVersionSaysSo) {
    {
        RawConnection raw(file());
        // One above the current version, the nearest that has to be refused. The block closes the
        // connection before the file is opened below.
        raw.value(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1));
    }
    HistoryDatabase db;
    EXPECT_FALSE(db.open(file()));
    EXPECT_TRUE(db.fault_detail().contains(QStringLiteral("later version")));
}

TEST_F(Files, AFullDiskStopsRecordingAndLosesOnlyTheRoundBeingWritten) {
    HistoryDatabase db;
    ASSERT_TRUE(db.open(file()));
    RoundRecord r = testing::hand_made_rounds().front().record;
    ASSERT_TRUE(db.record(r));
    ASSERT_TRUE(db.limit_pages(1)); // no room for one more page
    // A round too big for the pages left.
    RoundRecord big = r;
    big.outcome = QString(20000, QLatin1Char('o'));
    EXPECT_FALSE(db.record(big));
    EXPECT_EQ(db.fault(), Fault::DiskFull) << db.fault_detail().toStdString();
    EXPECT_FALSE(db.recording());
    // This round was small enough before, but after the fault recording stays off, so it is
    // refused as well.
    EXPECT_FALSE(db.record(r));

    // The file is still readable, with the first round and its totals only.
    EXPECT_TRUE(db.readable());
    ASSERT_EQ(db.rounds().size(), 1u);
    EXPECT_EQ(db.rounds()[0].record, r);
    EXPECT_EQ(db.totals(Scope::AllTime)[0].rounds, 1);
    // Closed first, so that the integrity check reads the file through a connection of its own.
    db.close();
    RawConnection raw(file());
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

TEST_F(Files, SumsThatWouldOverflowAreRefusedNotRounded) {
    HistoryDatabase db;
    ASSERT_TRUE(db.open(file()));
    RoundRecord r = testing::hand_made_rounds().front().record;
    // Two thirds of the largest value: one such payment fits, and two add up to four thirds, which
    // doesn't. The first record() therefore succeeds and the second has to fail.
    r.paid = Money::from_units(std::numeric_limits<std::int64_t>::max() / 3 * 2);
    ASSERT_TRUE(db.record(r));
    EXPECT_FALSE(db.record(r));
    EXPECT_EQ(db.fault(), Fault::WriteFailed);
    // The totals still hold the first payment exactly, neither capped at the limit nor wrapped
    // round.
    EXPECT_EQ(db.totals(Scope::AllTime)[0].paid, r.paid);
    EXPECT_EQ(db.rounds().size(), 1u);
}

// A second running copy of the program, by its process.
class OtherCopy {
  public:
    OtherCopy(const char* mode, const QString& path) {
        // What the copy writes to its error channel appears in the test's own output, while its
        // standard output stays readable through line().
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(JKV_HISTORY_WRITER), {QString::fromLatin1(mode), path});
        EXPECT_TRUE(process_.waitForStarted());
    }
    // Ends the process even when a failed ASSERT leaves the test early, so no copy goes on holding
    // the file.
    ~OtherCopy() { kill(); }
    // The next line it printed, waiting for it.
    QByteArray line() {
        // Output can arrive in pieces, so it waits until a whole line is there. If ten seconds
        // pass without output, or the process ends, the result is empty, which the callers treat
        // as a failure.
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(10000))
                return {};
        return process_.readLine().trimmed();
    }
    void kill() {
        if (process_.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        // Waits until the process is really gone, because the system drops its file locks only
        // then.
        process_.waitForFinished();
    }
    QByteArray rest() { return process_.readAll(); }

  private:
    QProcess process_;
};

TEST_F(Files, AFileHeldByAnotherRunningCopyIsLocked) {
    OtherCopy other("hold", file());
    // The copy prints this once it has the file; without waiting for it, the open() below could
    // come first and succeed.
    ASSERT_EQ(other.line(), "open");
    HistoryDatabase db;
    EXPECT_FALSE(db.open(file()));
    EXPECT_EQ(db.fault(), Fault::Locked) << db.fault_detail().toStdString();
    EXPECT_FALSE(db.recording());

    other.kill();
    // The same object can try again after a fault, and success clears the fault.
    EXPECT_TRUE(db.open(file())) << db.fault_detail().toStdString();
    EXPECT_EQ(db.fault(), Fault::None);
}

// Kills a copy in the middle of writing, again and again: the file stays whole, and every round
// it had reported committed is there, complete.
TEST_F(Files, KilledWhileWritingTheFileStaysWholeAndKeepsEveryCommittedRound) {
    qint64 before = 0;
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        qint64 committed = 0;
        {
            OtherCopy writer("write", file());
            // Varies the moment of the kill between 1 and 23 rounds: 1, 8, 15, 22, then 6, since
            // 28 % 23 is 5.
            const qint64 target = 1 + (k * 7) % 23;
            while (committed < target) {
                const QByteArray line = writer.line();
                ASSERT_FALSE(line.isEmpty()) << "the writer stopped";
                // The writer prints a count that starts again with each process, so the rounds of
                // earlier passes are added separately through before.
                committed = line.toLongLong();
            }
            writer.kill();
        }
        // The killed writer never closed the file; SQLite recovers the committed rounds from the
        // log it left when this connection first reads.
        RawConnection raw(file());
        EXPECT_EQ(raw.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        const qint64 rounds = raw.value(QStringLiteral("SELECT count(*) FROM rounds")).toLongLong();
        // At least, not exactly: the writer may have committed more rounds between the last line
        // read here and the kill.
        EXPECT_GE(rounds, before + committed);
        // Every round whole: all its wagers, its totals.
        EXPECT_EQ(raw.value(QStringLiteral("SELECT count(*) FROM wagers")).toLongLong(),
                  rounds * 100);
        // Counts rounds whose stored sum differs from that of their wagers; a round only half
        // written would show up here.
        EXPECT_EQ(raw.value(QStringLiteral("SELECT count(*) FROM rounds r WHERE wagered <> "
                                           "(SELECT sum(amount) FROM wagers WHERE round = r.id)")),
                  QStringLiteral("0"));
        // Scope 0 holds the totals for all time and the scopes above it those of single sessions,
        // so this row and the sum in the next query both have to equal the number of rounds.
        EXPECT_EQ(raw.value(QStringLiteral(
                      "SELECT rounds FROM totals WHERE scope = 0 AND table_id = ''")),
                  QString::number(rounds));
        EXPECT_EQ(raw.value(QStringLiteral(
                      "SELECT sum(rounds) FROM totals WHERE scope > 0 AND table_id = ''")),
                  QString::number(rounds));
        before = rounds;
    }
    HistoryDatabase db;
    ASSERT_TRUE(db.open(file()));
    EXPECT_EQ(db.totals(Scope::AllTime)[0].rounds, before);
}

TEST_F(Files, CsvExportOneLinePerRound) {
    HistoryDatabase db;
    ASSERT_TRUE(db.open(file()));
    RoundRecord r;
    r.table = QStringLiteral("form50");
    r.time = QDateTime(QDate(2024, 5, 1), QTime(20, 15, 3, 250), Qt::UTC);
    // The first wager has a target of two numbers and an amount in cents, the second no target at
    // all, which must not leave a double space in the column: "Split 17 18 10.5; Red 25".
    r.wagers = {{QStringLiteral("Split"), QStringLiteral("17 18"), Money::cents(1050)},
                {QStringLiteral("Red"), QString(), usd(25)}};
    r.result = QStringLiteral("17");
    // The comma and the quotes in the text force the field into quotes, with the inner ones
    // doubled.
    r.outcome = QStringLiteral("17 red, \"a winner\"");
    r.paid = usd(189);
    r.bankroll_after = Money::cents(1015350);
    ASSERT_TRUE(db.record(r));
    RoundRecord slot;
    slot.table = QStringLiteral("form10");
    slot.time = r.time.addSecs(60);
    slot.wagers = {{QStringLiteral("Coin slot"), QString(), usd(10)}};
    // paid is left at its default, which the export shows as 0, with a net of -10.
    slot.result = QStringLiteral("Lemon Lemon Bar");
    slot.outcome = slot.result;
    slot.bankroll_after = Money::cents(1014350);
    ASSERT_TRUE(db.record(slot));

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString error;
    ASSERT_TRUE(db.export_csv(out, &error)) << error.toStdString();
    EXPECT_EQ(out.data().toStdString(),
              "round,session,time,table,wagers,wagered,paid,net,bankroll,result,outcome,"
              "decisions,not best,decision cost\r\n"
              "1,1,2024-05-01T20:15:03.250Z,form50,Split 17 18 10.5; Red 25,35.5,189,153.5,"
              "10153.5,17,\"17 red, \"\"a winner\"\"\",,,\r\n"
              "2,1,2024-05-01T20:16:03.250Z,form10,Coin slot 10,10,0,-10,10143.5,"
              "Lemon Lemon Bar,Lemon Lemon Bar,,,\r\n");

    // To a file, replaced whole.
    const QString csv = file("export.csv");
    ASSERT_TRUE(db.export_csv(csv, &error));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Both ways of exporting have to give the same bytes, line ends included.
    EXPECT_EQ(f.readAll(), out.data());
    // The folder doesn't exist, so the export has to fail and say why.
    EXPECT_FALSE(db.export_csv(dir.filePath(QStringLiteral("none/export.csv")), &error));
    EXPECT_FALSE(error.isEmpty());
}

// Commas, quotes, line breaks and a leading space bring quotes round a field, and quotes inside
// are doubled; an empty field stays empty.
TEST(CsvField, QuotesOnlyWhatNeedsIt) {
    const struct {
        const char* in;
        const char* out;
    } rows[] = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {" padded", "\" padded\""},
    };
    for (const auto& r : rows)
        EXPECT_EQ(csv_field(QString::fromLatin1(r.in)).toStdString(), r.out) << r.in;
}

} // namespace
} // namespace jkv::history
