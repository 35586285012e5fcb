// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/message.h"

#include "shell/message_window.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/steps.h"

#include <QCoreApplication>

namespace jkv {

namespace {

// The message window up now; it forgets itself as it goes.
MessageWindow*& current_window() {
    // The slot is handed out by reference so that callers can assign through it. It owns nothing:
    // the window deletes itself once closed, and until then a closed window can still be found
    // here.
    static MessageWindow* window = nullptr;
    return window;
}

QString about_text() {
    return QCoreApplication::translate(
        "About", "Jackvale 1.0 - the casino game. Copyright (c) 2026-2027 the Jackvale developers. "
                 "Free software under the GNU General Public License, version 3 or later.");
}

} // namespace

MessageWindow* show_message_window(const QString& text, const QString& title, QWidget* owner) {
    // Discarding doesn't destroy the old window at once, since Qt defers the deletion. The slot
    // therefore already holds the new window when the old destructor calls message_window_gone,
    // whose comparison keeps that late call from clearing it.
    if (current_window())
        current_window()->discard();
    auto* window = new MessageWindow(owner);
    current_window() = window;
    window->show_message(text, title);
    return window;
}

MessageWindow* open_message_window() {
    MessageWindow* window = current_window();
    // A closed window waiting for its deletion counts as none.
    return window && !window->is_closed() ? window : nullptr;
}

void message_window_gone(MessageWindow* window) {
    if (current_window() == window)
        current_window() = nullptr;
}

Task<> about_box(QWidget* window) {
    co_await cue(QStringLiteral("bigcheer"));
    co_await announce(about_text(), kExclamationStyle, QString(), window);
}

bool message_window_open() {
    return open_message_window() != nullptr;
}

} // namespace jkv
