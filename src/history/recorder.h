// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/history_db.h"
#include "history/round_record.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class QProgressDialog;

// The history of the running program: where its file lives, and the one call a table makes for
// each settled round.
namespace jkv::history {

inline constexpr const char* kHistoryFileName = "history.sqlite";

// The folder of the history file: the data folder, or an installed game's player's data folder
// ($XDG_DATA_HOME/jackvale/).
QString history_folder();
QString history_file();

// The history file of the running program, opened on first use and again whenever the folder
// changes. A fault shows one message box, the first time; play goes on without recording. A file
// that is not this program's to write (another program's, or a later version's) is left alone,
// and the rounds of this run are kept in memory instead. A file of an earlier version is brought up
// to date on a thread of its own, with its progress shown when that takes over a second; the
// rounds played meanwhile are written once it is done.
class Recorder : public QObject {
    Q_OBJECT
  public:
    ~Recorder() override;
    // The database, open (or faulted) for the current folder.
    HistoryDatabase& database();
    // Records a settled round, stamped with the time now when it has none.
    bool record(RoundRecord round);
    bool recording();
    // An earlier version's file is being brought up to date.
    bool upgrading() const { return upgrade_ != nullptr; }
    // The rounds the upgrade takes per step (a smaller one shows more of its progress).
    void set_rounds_per_upgrade_step(int rounds) { rounds_per_upgrade_step_ = rounds; }
    // What the statistics window says about recording.
    QString status();
    // Removes every round (after the caller asked the player).
    bool clear();
    // Closes the file; the next use opens it again.
    void close();

  signals:
    // A round was recorded or the history was cleared.
    void changed();
    // A table handed in a settled round (whether or not the file could keep it).
    void round_handed_in(const jkv::history::RoundRecord& round);

  private:
    void report_fault();
    void keep_in_memory();
    void open_file();
    void start_upgrade();
    void finish_upgrade(int generation);
    void stop_upgrade();

    std::unique_ptr<std::thread> upgrade_;
    std::atomic<bool> stop_{false};
    std::atomic<double> done_share_{0};
    int generation_ = 0;
    int rounds_per_upgrade_step_ = 50'000;
    std::vector<RoundRecord> pending_;
    QPointer<QProgressDialog> progress_dialog_;
    // Why the rounds are kept in memory only: the file's fault ("" while the file is used).
    QString in_memory_because_;

    HistoryDatabase db_;
    QString folder_;
    bool opened_ = false;
    bool fault_reported_ = false;
};

Recorder& recorder();

// The one call of a table window once a round is settled.
inline bool record_round(RoundRecord round) {
    return recorder().record(std::move(round));
}

} // namespace jkv::history
