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
#include <memory>
#include <optional>
#include <vector>

class QEvent;
class QWidget;

namespace jkv {

// n milliseconds of the program clock (at once for n <= 0, after the events already queued).
Task<> wait_ms(qint64 n);
// play_sound as a step: with sound on, waits while an earlier cue still sounds, then starts it.
Task<> cue(QString name);
// play_pending as a step: Pending_Sound (without its leading blanks), then cleared.
Task<> pending_cue();
// message_box as a step: the pending cue first when sound is on; style 36 asks yes/no and gives
// kAnswerYes or kAnswerNo; other styles show the message window, and with sound off wait until
// it closes, giving kAnswerNone.
Task<int> message(QString text, int style, QString title, QWidget* owner);
// Until no message window is up.
Task<> message_closed();
Task<bool> ask_yes_no(QWidget* owner, QString text, QString title);
// The typed answer, or nothing when cancelled.
Task<std::optional<QString>> ask_input(QWidget* owner, QString title, QString prompt,
                                       QString default_text);

// One emission of a signal of sender (nothing ever, should sender go first).
template <class Sender, class Signal> Task<> next_signal(Sender* sender, Signal signal) {
    struct Connection {
        QMetaObject::Connection c;
        Connection() = default;
        explicit Connection(QMetaObject::Connection connection) : c(std::move(connection)) {}
        Connection(Connection&& o) noexcept : c(std::exchange(o.c, {})) {}
        Connection& operator=(Connection&& o) noexcept {
            QObject::disconnect(c);
            c = std::exchange(o.c, {});
            return *this;
        }
        ~Connection() { QObject::disconnect(c); }
    };
    QPointer<Sender> guarded(sender);
    // A named awaiter: g++ 12 destroys the captures of a lambda inside a co_await operand twice.
    Callback<Connection> emitted([guarded, signal](std::function<void()> done) {
        if (!guarded)
            return Connection();
        return Connection(QObject::connect(guarded.data(), signal, guarded.data(),
                                           [done = std::move(done)](auto&&...) { done(); }));
    });
    co_await emitted;
}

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
