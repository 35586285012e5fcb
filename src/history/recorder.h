#pragma once

#include "history/history_db.h"
#include "history/round_record.h"

#include <QObject>
#include <QString>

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
// and the rounds of this run are kept in memory instead.
class Recorder : public QObject {
    Q_OBJECT
  public:
    // The database, open (or faulted) for the current folder.
    HistoryDatabase& database();
    // Records a settled round, stamped with the time now when it has none.
    bool record(RoundRecord round);
    bool recording() { return database().recording(); }
    // What the statistics window says about recording.
    QString status();
    // Removes every round (after the caller asked the player).
    bool clear();
    // Closes the file; the next use opens it again.
    void close();

  signals:
    // A round was recorded or the history was cleared.
    void changed();

  private:
    void report_fault();
    void keep_in_memory();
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
