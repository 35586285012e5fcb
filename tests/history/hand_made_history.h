// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/history_db.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <vector>

// A small history written out by hand, with its totals worked out by hand, for the tests of the
// history file.
namespace jkv::history::testing {

inline Money usd(std::int64_t d) {
    return Money::dollars(d);
}

struct HandRound {
    int session; // 1 or 2
    RoundRecord record;
};

// Ten rounds at roulette and blackjack over two sessions.
std::vector<HandRound> hand_made_rounds();

// Seven rounds over two sessions at blackjack, poker and roulette, the first two of them with the
// player's decisions: costs 0.50 in the first session, 0.40 and 1.2345 in the second, one play
// different from the best that costs nothing.
std::vector<HandRound> decided_rounds();

// The rounds written into a new file with the program's own recording: session 1, closed, then
// session 2 (left open, as db).
void record_hand_made(HistoryDatabase& db, const QString& path);
// Any such rounds, a session of the file for each of their sessions in turn.
void record_in_sessions(HistoryDatabase& db, const QString& path,
                        const std::vector<HandRound>& rounds);

// The same rounds written by plain SQL into a file of version 1.
void write_version_1(const QString& path);
// The same rounds in a file of version 2, as that version's program left it: version 1 brought
// up by the steps of that time, and marked as the program's.
void write_version_2(const QString& path);

// A plain connection to a file, by its own name; closed and removed with the object.
class RawConnection {
  public:
    explicit RawConnection(const QString& path);
    ~RawConnection();
    QSqlDatabase& db() { return db_; }
    // The first column of the first row of a query, as text ("" on an error).
    QString value(const QString& sql);

  private:
    QString name_;
    QSqlDatabase db_;
};

} // namespace jkv::history::testing
