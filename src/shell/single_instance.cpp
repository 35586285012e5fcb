// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/single_instance.h"

#include "shell/table_registry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QWidget>
#include <unistd.h>

namespace jkv {

namespace {

// Keeps one listening copy per user and key and passes later starts to it over a local socket.
// claim() sends "open " with a table name and waits for "taken", or, finding nobody, listens
// itself. On the listening side answer() confirms a request and emits requested;
// answer_later_start() acts on a table name in the open windows. Both copies must come to the same
// socket path, so key and runtime folder have to match.
constexpr QByteArrayView kOpen = "open ";
constexpr QByteArrayView kTaken = "taken\n";

QString runtime_folder(const QString& given) {
    if (!given.isEmpty())
        return given;
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(xdg) && QFileInfo(xdg).isDir())
        return xdg;
    return QDir::tempPath();
}

} // namespace

SingleInstance::SingleInstance(const QString& key, const QString& runtime_dir) {
    // One socket per user and set of files, short enough for a socket's path.
    const QByteArray id = QCryptographicHash::hash(
        QString::number(::getuid()).toUtf8() + '\0' + key.toUtf8(), QCryptographicHash::Sha256);
    // The id is the first 8 of the hash's 32 bytes in hex. The NUL keeps user 1 with key "0a"
    // apart from user 10 with key "a".
    socket_path_ = runtime_folder(runtime_dir) + QStringLiteral("/jackvale-") +
                   QString::fromLatin1(id.toHex().left(16));
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_.nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, this, [this, s] { answer(s); });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            // Bytes that came before readyRead was connected would raise no signal here.
            answer(s);
        }
    });
}

SingleInstance::~SingleInstance() {
    server_.close();
}

SingleInstance::Role SingleInstance::claim(const QString& table, int timeout_ms) {
    // The lock keeps two starts at the same moment from both becoming the first.
    lock_ = std::make_unique<QLockFile>(socket_path_ + QStringLiteral(".lock"));
    // Failing to get the lock does not end the claim: a running copy may still answer.
    const bool locked = lock_->tryLock(timeout_ms);

    QLocalSocket socket;
    socket.connectToServer(socket_path_);
    if (socket.waitForConnected(timeout_ms)) {
        socket.write(kOpen.toByteArray() + table.toUtf8() + '\n');
        socket.flush();
        while (!socket.canReadLine() && socket.waitForReadyRead(timeout_ms)) {
        }
        if (socket.readLine() == kTaken)
            return Role::Handed;
        problem_ = QCoreApplication::translate("SingleInstance",
                                               "the running copy of Jackvale does not answer");
        return Role::Handed;
    }
    // Without the lock, another start may be about to listen, and removing its socket would cut it
    // off.
    if (!locked) {
        problem_ = QCoreApplication::translate("SingleInstance", "the lock %1 could not be taken")
                       .arg(lock_->fileName());
        return Role::Alone;
    }
    // Nobody listens: a socket left by a copy that ended without closing it goes.
    QLocalServer::removeServer(socket_path_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socket_path_)) {
        problem_ = server_.errorString();
        return Role::Alone;
    }
    // Released only once listening, so the next start to get the lock finds this copy.
    lock_->unlock();
    return Role::First;
}

void SingleInstance::answer(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        // A longer line comes in pieces; the first has no newline and is skipped.
        QByteArray line = socket->readLine(1024);
        if (!line.startsWith(kOpen) || !line.endsWith('\n'))
            continue;
        line.chop(1);
        socket->write(kTaken.toByteArray());
        // Sent before the signal, because the other copy waits with a time limit while handlers
        // run.
        socket->flush();
        emit requested(QString::fromUtf8(line.mid(kOpen.size())));
    }
}

void answer_later_start(const QString& table) {
    Table* open = nullptr;
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        if (auto* t = dynamic_cast<Table*>(w)) {
            open = t;
            shown = w;
            break;
        }
        // A fallback; the search goes on, as a table may still follow.
        if (!shown && !w->parentWidget())
            shown = w; // the welcome window while it slides
    }
    if (open && !table.isEmpty() && table != open->table_id() && is_table_registered(table)) {
        open->switch_to_table(table);
        return;
    }
    if (open) {
        open->bring_to_front();
        return;
    }
    if (shown) {
        // Clears the minimized bit alone, so a maximized window stays maximized.
        shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
        shown->raise();
        shown->activateWindow();
    }
}

} // namespace jkv
