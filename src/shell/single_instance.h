// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace jkv {

// One running copy of the program for one set of files. The first start listens on a local socket
// in the player's runtime folder; a later start hands the table it was asked for (or none) to the
// running copy, which comes to the front, and ends.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Role {
        First,  // this process runs the game and listens for later starts
        Handed, // the running copy took the request: this process ends
        Alone   // no local socket could be used: this process runs without listening
    };

    // The socket of the files named by key (the data folder, or "" for the installed game's
    // folders) in runtime_dir; "" takes $XDG_RUNTIME_DIR, else the temporary folder.
    explicit SingleInstance(const QString& key, const QString& runtime_dir = QString());
    ~SingleInstance() override;

    // Asks the running copy to show table ("" for whichever it shows), or becomes the first.
    // Waits at most timeout_ms for the running copy's answer.
    Role claim(const QString& table, int timeout_ms = 3000);
    // Why the role is Alone, or the running copy did not answer.
    const QString& problem() const { return problem_; }
    const QString& socket_path() const { return socket_path_; }

  signals:
    // A later start asked for the table ("" for none).
    void requested(const QString& table);

  private:
    void answer(class QLocalSocket* socket);

    QString socket_path_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    QString problem_;
};

// What the running program does for a later start: the table it asked for opens as the Game menu
// would open it, or the open window comes to the front.
void answer_later_start(const QString& table);

} // namespace jkv
