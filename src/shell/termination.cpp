// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/termination.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace jkv {

namespace {

int signal_pipe[2] = {-1, -1};
bool may_close = false;
bool received = false;

// Only async-signal-safe work here: the event loop reads the byte and does the rest.
void on_termination(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe[0], &byte, 1);
}

void close_all_windows() {
    // The next pass of the event loop: a table's own step may be running the current one.
    QTimer::singleShot(0, qApp, [] {
        QApplication::closeAllWindows();
        // With no table left to close (start-up over without one), nothing else ends the program.
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                return;
        QCoreApplication::exit(0);
    });
}

} // namespace

void close_windows_on_termination() {
    if (signal_pipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_pipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (::read(signal_pipe[1], bytes, sizeof bytes) > 0) {
        }
        received = true;
        if (may_close)
            close_all_windows();
    });
    struct sigaction action = {};
    action.sa_handler = on_termination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

void termination_may_close_windows() {
    may_close = true;
    if (received)
        close_all_windows();
}

} // namespace jkv
