// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a step of play awaits: the program clock, a cue, the message window, an answer, a signal.
// Each completes through the services, so that the fakes of the tests complete them at once in
// virtual time, and each withdraws what it waits for when its coroutine is destroyed.
//
//     Task<> announce_win() {
//         InputHold hold(window());        // clicks and keys wait until the step is done
//         co_await cue(QStringLiteral("jackpot"));
//         co_await wait_ms(1500);
//         co_await message(text, kExclamationStyle, title, window());
//     }

#include "shell/task.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QEvent;
class QWidget;

namespace jkv {

// n milliseconds of the program clock (at once for n <= 0, after the events already queued).
Task<> wait_ms(qint64 n);
// A cue ("name.wav" of the data directory) as a step: with sound on, waits while an earlier cue
// still sounds, then starts it.
Task<> cue(QString name);
// The pending cue, Pending_Sound (without its leading blanks), then cleared.
Task<> pending_cue();
// Announces text: the pending cue first when sound is on; style 36 asks yes/no and gives
// kAnswerYes or kAnswerNo; other styles show the message window, and with sound off wait until
// it closes, giving kAnswerNone.
Task<int> message(QString text, int style, QString title, QWidget* owner);
// The same, for a caller that needs no answer.
Task<> announce(QString text, int style, QString title, QWidget* owner);
// Until no message window is up.
Task<> message_closed();
Task<bool> ask_yes_no(QWidget* owner, QString text, QString title);
// The index of the button pressed, or nothing when the question was closed without an answer.
Task<std::optional<int>> ask_choice(QWidget* owner, QString text, QString title,
                                    QStringList buttons);
// The typed answer, or nothing when cancelled.
Task<std::optional<QString>> ask_input(QWidget* owner, QString title, QString prompt,
                                       QString default_text);
// The error box of the prompts, until it has been acknowledged.
Task<> error_box(QString title, QString text);

// One emission of a signal of sender, or sender's end, whichever comes first.
template <class Sender, class Signal> Task<> next_signal(Sender* sender, Signal signal) {
    struct Connections {
        QMetaObject::Connection signal, end;
        Connections() = default;
        Connections(Connections&& o) noexcept
            : signal(std::exchange(o.signal, {})), end(std::exchange(o.end, {})) {}
        Connections& operator=(Connections&& o) noexcept {
            disconnect();
            signal = std::exchange(o.signal, {});
            end = std::exchange(o.end, {});
            return *this;
        }
        Connections(const Connections&) = delete;
        Connections& operator=(const Connections&) = delete;
        ~Connections() { disconnect(); }
        void disconnect() {
            QObject::disconnect(signal);
            QObject::disconnect(end);
        }
    };
    // Named before it is awaited: g++ 12 destroys a temporary made inside co_await twice.
    Callback<Connections> emitted([sender, signal](std::function<void()> done) {
        Connections c;
        c.signal = QObject::connect(sender, signal, sender, [done](auto&&...) { done(); });
        c.end = QObject::connect(sender, &QObject::destroyed, [done] { done(); });
        return c;
    });
    co_await emitted;
}

// Runs a step that no window owns (an announcement from a dialog): its frame goes once it has
// ended, or with the program.
void start_detached(Task<> step);

// Whether any window's input is held back now.
bool any_input_held();

// While it lives, user input (mouse and keys) to the window is held back; it is delivered, in
// order, when the hold ends. Painting and timers go on. Holds nest.
class InputHold {
  public:
    explicit InputHold(QWidget* window);
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

  private:
    QWidget* window_;
};

} // namespace jkv
