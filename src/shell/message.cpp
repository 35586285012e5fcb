#include "shell/message.h"

#include "shell/message_window.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"

#include <QPointer>

namespace jkv {

namespace {

QPointer<MessageWindow>& current_window() {
    static QPointer<MessageWindow> window;
    return window;
}

const QString& about_text() {
    static const QString text = QStringLiteral(
        "Jackvale 1.0 - the casino game. Copyright (c) 2026 the Jackvale developers.");
    return text;
}

} // namespace

int message_box(const QString& text, int style, const QString& title, QWidget* owner) {
    if (shared().Sound_Active)
        play_pending();
    int answer = kAnswerNone;
    if (style == kYesNoStyle) {
        answer = services().prompts->yes_no(owner, text, title) ? kAnswerYes : kAnswerNo;
    } else {
        show_message_window(text, title, owner);
        if (!shared().Sound_Active)
            wait_for_message_closed();
    }
    shared().Pending_Sound.clear();
    return answer;
}

MessageWindow* show_message_window(const QString& text, const QString& title, QWidget* owner) {
    if (current_window())
        current_window()->discard();
    auto* window = new MessageWindow(owner);
    current_window() = window;
    window->show_message(text, title);
    return window;
}

MessageWindow* open_message_window() {
    MessageWindow* window = current_window();
    return window && !window->is_closed() ? window : nullptr;
}

void about_box(QWidget* window) {
    play_sound(QStringLiteral("bigcheer"));
    message_box(about_text(), kExclamationStyle, QString(), window);
}

bool message_window_open() {
    const QPointer<MessageWindow>& window = current_window();
    return window && !window->is_closed();
}

void wait_for_message_closed() {
    game_clock().wait_until([] { return !message_window_open(); }, Pump::All);
}

} // namespace jkv
