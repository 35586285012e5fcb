// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/recorder.h"

#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/steps.h"

#include <QCoreApplication>
#include <QDir>
#include <QProgressDialog>
#include <QTimer>

namespace jkv::history {

// An installed game's Pictures_Dir wins, then Data_Dir, then the current directory. Whichever it
// is must end in a separator, because history_file() appends the file name directly.
QString history_folder() {
    // An installed game keeps it in the player's data folder, beside the pictures it writes.
    if (!shared().Pictures_Dir.isEmpty())
        return shared().Pictures_Dir;
    const QString& dir = shared().Data_Dir;
    return dir.isEmpty() ? QDir::currentPath() + QDir::separator() : dir;
}

QString history_file() {
    return history_folder() + QLatin1String(kHistoryFileName);
}

namespace {
// A file that is whole but not this program's to write.
bool keeps_file_alone(const HistoryDatabase& db) {
    // CannotOpen covers several causes, so a later version's file is told apart by the word
    // "later" in the database's detail. The search needs the untranslated text; rewording that
    // detail would change the outcome here.
    return db.fault() == Fault::Foreign ||
           (db.fault() == Fault::CannotOpen && db.fault_detail().contains(QLatin1String("later")));
}

// What is wrong with the history ("is damaged"), with the reason when there is one.
QString fault_with_detail(const HistoryDatabase& db) {
    const QString fault = fault_text(db.fault());
    if (db.fault_detail().isEmpty())
        return fault;
    // The detail serves as its own translation key. Both values go into one arg() call, so a
    // percent sign inside either is not taken for a placeholder.
    return Recorder::tr("%1 (%2)").arg(
        fault,
        QCoreApplication::translate("HistoryDatabase", db.fault_detail().toUtf8().constData()));
}
} // namespace

Recorder& recorder() {
    static Recorder* r = [] {
        // Never deleted, so the destructor does not run at exit; the post routine does the closing
        // instead.
        auto* made = new Recorder;
        // Closed with the application, while Qt's SQL driver is still there.
        qAddPostRoutine([] { recorder().close(); });
        return made;
    }();
    return *r;
}

// Destroying a std::thread that is still joinable ends the program, and the worker uses this
// object's members.
Recorder::~Recorder() {
    stop_upgrade();
}

void Recorder::close() {
    stop_upgrade();
    pending_.clear();
    db_.close();
    opened_ = false;
}

// Blocks until the worker returns. It may already have queued its finish_upgrade() call, so the
// generation moves on and that call is ignored when it arrives.
void Recorder::stop_upgrade() {
    if (!upgrade_)
        return;
    stop_.store(true);
    upgrade_->join();
    upgrade_.reset();
    ++generation_;
    delete progress_dialog_;
}

HistoryDatabase& Recorder::database() {
    const QString folder = history_folder();
    // Comparing the folder on each call is how a change of folder is noticed. opened_ is set even
    // if opening then fails, so a faulted file is not tried again until close() or another folder.
    if (!opened_ || folder != folder_) {
        stop_upgrade();
        pending_.clear();
        folder_ = folder;
        opened_ = true;
        fault_reported_ = false;
        if (!shared().Pictures_Dir.isEmpty())
            QDir().mkpath(folder); // the player's folder may not be made yet
        in_memory_because_.clear();
        // A missing file gives -1 and goes to open_file(), as do files of the current or a later
        // version; only versions from 1 up to the one before kSchemaVersion are upgraded first.
        const int version = HistoryDatabase::version_in_header(history_file());
        if (version >= 1 && version < kSchemaVersion)
            start_upgrade();
        else
            open_file();
    }
    return db_;
}

void Recorder::open_file() {
    if (!db_.open(history_file())) {
        // Reported before the switch to memory, while db_ still holds the file's path and fault.
        report_fault();
        if (keeps_file_alone(db_))
            keep_in_memory();
    }
}

void Recorder::start_upgrade() {
    // The worker opens the file through its own connection, which an exclusive lock held by db_
    // would shut out.
    db_.close();
    // A previously stopped upgrade leaves this true, which would halt the new one.
    stop_.store(false);
    done_share_.store(0);
    const QString file = history_file();
    const int generation = ++generation_;
    upgrade_ = std::make_unique<std::thread>([this, file, generation] {
        UpgradeSteps steps;
        steps.stop = &stop_;
        steps.progress = [this](double done) { done_share_.store(done); };
        steps.rounds_per_step = rounds_per_upgrade_step_;
        // Made inside the thread because a Qt SQL connection may be used only in the thread that
        // created it. The result of upgrade() is not needed: finish_upgrade() opens the file again
        // and meets any fault there.
        HistoryDatabase worker;
        worker.upgrade(file, steps);
        QMetaObject::invokeMethod(
            this, [this, generation] { finish_upgrade(generation); }, Qt::QueuedConnection);
    });
    // A long upgrade shows how far it is; a short one shows nothing.
    auto* watch = new QTimer(this);
    watch->setInterval(100);
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    connect(watch, &QTimer::timeout, this, [this, watch, started, generation] {
        // The timer outlives its upgrade by at most a tick or so, then removes itself; the
        // generation keeps it from following a newer upgrade.
        if (generation != generation_ || !upgrade_) {
            watch->deleteLater();
            return;
        }
        if (!progress_dialog_ && QDateTime::currentMSecsSinceEpoch() - started >= 1000) {
            // The empty label leaves out the cancel button.
            progress_dialog_ = new QProgressDialog(
                tr("Bringing the history of rounds up to date..."), QString(), 0, 1000);
            progress_dialog_->setWindowTitle(QStringLiteral("Jackvale"));
            progress_dialog_->setAttribute(Qt::WA_DeleteOnClose);
            progress_dialog_->setMinimumDuration(0);
            progress_dialog_->show();
        }
        // The share runs from 0 to 1 and the bar to 1000, so 0.25 shows as 250.
        if (progress_dialog_)
            progress_dialog_->setValue(static_cast<int>(done_share_.load() * 1000));
    });
    watch->start();
}

void Recorder::finish_upgrade(int generation) {
    if (generation != generation_ || !upgrade_)
        return;
    // Waits for the worker's own database object to be gone before db_ opens the file.
    upgrade_->join();
    upgrade_.reset();
    delete progress_dialog_;
    open_file();
    std::vector<RoundRecord> waiting = std::move(pending_);
    pending_.clear();
    // If open_file() fell back to memory, the waiting rounds go there. After a failed write
    // recording() is false, so the remaining rounds are skipped and one fault is reported.
    for (RoundRecord& r : waiting)
        if (db_.recording() && !db_.record(r))
            report_fault();
    emit changed();
}

bool Recorder::recording() {
    // Called before upgrade_ is read, since this call may itself start the upgrade. Rounds count
    // as recorded during one because record() queues them.
    HistoryDatabase& db = database();
    return upgrade_ != nullptr || db.recording();
}

bool Recorder::record(RoundRecord round) {
    HistoryDatabase& db = database();
    // Stamped before queueing, so a round that waits for an upgrade keeps the time it was played.
    if (!round.time.isValid())
        round.time = QDateTime::currentDateTimeUtc();
    emit round_handed_in(round);
    if (upgrade_) {
        // Written once the upgrade is done, in the order played.
        pending_.push_back(std::move(round));
        return true;
    }
    if (!db.recording())
        return false;
    if (!db.record(round)) {
        report_fault();
        return false;
    }
    emit changed();
    return true;
}

void Recorder::keep_in_memory() {
    // Path and reason are put into words before open_in_memory() replaces the database they
    // describe.
    const QString file = QDir::toNativeSeparators(db_.path());
    //: The history file and what is wrong with it, as in "FILE is damaged".
    const QString why = tr("%1 %2").arg(file, fault_with_detail(db_));
    if (db_.open_in_memory())
        in_memory_because_ = why;
}

QString Recorder::status() {
    HistoryDatabase& db = database();
    // Checked first because db_ is closed during an upgrade; the memory case comes next, as
    // recording() alone would not tell it from a file.
    if (upgrade_)
        return tr("The history of rounds is being brought up to date; this run's "
                  "rounds go into it when that is done.");
    if (!in_memory_because_.isEmpty())
        return tr("Rounds are kept for this run only: the history %1.").arg(in_memory_because_);
    const QString file = QDir::toNativeSeparators(db.path());
    if (db.recording())
        return tr("Rounds are recorded in %1.").arg(file);
    //: %1 is the history file, %2 what is wrong with it ("is damaged").
    return tr("Rounds are not being recorded: the history %1 %2.").arg(file, fault_with_detail(db));
}

bool Recorder::clear() {
    const bool cleared = database().clear();
    if (!cleared)
        report_fault();
    emit changed();
    return cleared;
}

// Shows one message per opening, as database() resets fault_reported_. A Foreign file gets the
// text about memory, a Locked one the text about restarting.
void Recorder::report_fault() {
    if (fault_reported_ || db_.fault() == Fault::None)
        return;
    fault_reported_ = true;
    //: %1 is the history file, %2 what is wrong with it ("is damaged").
    const QString text = (keeps_file_alone(db_)
                              ? tr("The history of rounds %1 %2.\n\nIt is left as it is. Play goes "
                                   "on, and this run's rounds are kept in memory only.")
                              : tr("The history of rounds %1 %2.\n\nPlay goes on, but rounds are "
                                   "not recorded until Jackvale is started again."))
                             .arg(QDir::toNativeSeparators(db_.path()), fault_with_detail(db_));
    start_detached(error_box(QStringLiteral("Jackvale"), text));
}

} // namespace jkv::history
