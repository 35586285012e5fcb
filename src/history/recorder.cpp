#include "history/recorder.h"

#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/steps.h"

#include <QCoreApplication>
#include <QDir>

namespace jkv::history {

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

Recorder& recorder() {
    static Recorder* r = [] {
        auto* made = new Recorder;
        // Closed with the application, while Qt's SQL driver is still there.
        qAddPostRoutine([] { recorder().close(); });
        return made;
    }();
    return *r;
}

void Recorder::close() {
    db_.close();
    opened_ = false;
}

HistoryDatabase& Recorder::database() {
    const QString folder = history_folder();
    if (!opened_ || folder != folder_) {
        folder_ = folder;
        opened_ = true;
        fault_reported_ = false;
        if (!shared().Pictures_Dir.isEmpty())
            QDir().mkpath(folder); // the player's folder may not be made yet
        if (!db_.open(history_file()))
            report_fault();
    }
    return db_;
}

bool Recorder::record(RoundRecord round) {
    HistoryDatabase& db = database();
    if (!db.recording())
        return false;
    if (!round.time.isValid())
        round.time = QDateTime::currentDateTimeUtc();
    if (!db.record(round)) {
        report_fault();
        return false;
    }
    emit changed();
    return true;
}

QString Recorder::status() {
    HistoryDatabase& db = database();
    const QString file = QDir::toNativeSeparators(db.path());
    if (db.recording())
        return QStringLiteral("Rounds are recorded in %1.").arg(file);
    QString text = QStringLiteral("Rounds are not being recorded: the history %1 %2")
                       .arg(file, fault_text(db.fault()));
    if (!db.fault_detail().isEmpty())
        text += QStringLiteral(" (%1)").arg(db.fault_detail());
    return text + QLatin1Char('.');
}

bool Recorder::clear() {
    const bool cleared = database().clear();
    if (!cleared)
        report_fault();
    emit changed();
    return cleared;
}

void Recorder::report_fault() {
    if (fault_reported_ || db_.fault() == Fault::None)
        return;
    fault_reported_ = true;
    QString text = QStringLiteral("The history of rounds %1 %2")
                       .arg(QDir::toNativeSeparators(db_.path()), fault_text(db_.fault()));
    if (!db_.fault_detail().isEmpty())
        text += QStringLiteral(" (%1)").arg(db_.fault_detail());
    text += QStringLiteral(".\n\nPlay goes on, but rounds are not recorded until Jackvale is "
                           "started again.");
    start_detached(error_box(QStringLiteral("Jackvale"), text));
}

} // namespace jkv::history
