// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/steps.h"

#include "shell/data_files.h"
#include "shell/message.h"
#include "shell/message_window.h"
#include "shell/services.h"
#include "shell/shared_state.h"
#include "shell/sound.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <map>

namespace jkv {

namespace {

// Strips spaces only, and only at the front; text of nothing but spaces becomes empty.
QString without_leading_blanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

// Ends as soon as the cue has started, not when it has finished sounding. The file name is taken
// by value because the coroutine may outlive its caller's string while it waits.
Task<> start_cue(QString file) {
    // The sound service refuses while an earlier cue sounds: this one starts once that has ended
    // (again, when another step's cue took the device first).
    while (!services().sound->try_start(file)) {
        Callback<std::unique_ptr<PendingWait>> ended([](std::function<void()> done) {
            return services().sound->after_cue(std::move(done));
        });
        co_await ended;
    }
}

// ShortcutOverride is left out on purpose: eventFilter answers it on the spot, and it must not be
// queued and replayed.
bool is_user_input(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Holds back the user input of held windows, and hands it on when their holds end.
class InputHolder final : public QObject {
  public:
    // Never deleted, so an InputHold that ends late in the shutdown still finds it.
    static InputHolder& instance() {
        static auto* holder = new InputHolder;
        return *holder;
    }

    bool any() const { return !holds_.empty(); }

    // Holds on one window nest by count. The increment has already added the entry when size() is
    // read, so a size of 1 means this is the first window held, and the filter is installed just
    // once.
    void hold(QWidget* window) {
        if (holds_[window]++ == 0 && holds_.size() == 1)
            qApp->installEventFilter(this);
    }

    void release(QWidget* window) {
        auto it = holds_.find(window);
        // With two holds on a window the first release takes the count from 2 to 1 and stops here;
        // the second reaches 0 and hands the input on. A window without holds is ignored.
        if (it == holds_.end() || --it->second > 0)
            return;
        holds_.erase(it);
        if (holds_.empty())
            qApp->removeEventFilter(this);
        // Events of windows still held are kept in their order of arrival; those of the released
        // window are posted in that same order.
        std::vector<Held> still_held;
        for (Held& h : held_) {
            if (h.window != window) {
                still_held.push_back(std::move(h));
                continue;
            }
            // postEvent takes ownership, hence release(). Delivery comes later from the event
            // loop, when the window is no longer in holds_, so the events pass the filter unless a
            // new hold has begun. Events of a widget that has gone are dropped with the old list.
            if (h.receiver)
                QCoreApplication::postEvent(h.receiver.data(), h.event.release());
        }
        held_ = std::move(still_held);
    }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride || is_user_input(event->type())) {
            auto* widget = qobject_cast<QWidget*>(receiver);
            QWidget* window = widget ? widget->window() : nullptr;
            // Holds are keyed by top-level window, so input to any child widget is caught too.
            // Events for receivers that are not widgets pass through.
            if (window && holds_.count(window)) {
                // Accepting the override keeps a key from firing a shortcut meanwhile.
                if (event->type() == QEvent::ShortcutOverride) {
                    event->accept();
                    return true;
                }
                // The event belongs to its sender and may be gone after this call, so a clone is
                // queued; returning true stops the original.
                held_.push_back({window, widget, std::unique_ptr<QEvent>(event->clone())});
                return true;
            }
        }
        return QObject::eventFilter(receiver, event);
    }

  private:
    struct Held {
        // Compared only, never dereferenced, since the window may be destroyed while its events
        // wait.
        QWidget* window;
        QPointer<QWidget> receiver;
        std::unique_ptr<QEvent> event;
    };
    // Open holds per window; an entry is erased when its count reaches 0, so an empty map means no
    // hold at all.
    std::map<QWidget*, int> holds_;
    std::vector<Held> held_;
};

// Owns the steps that no window or caller keeps. Each task sits behind its own pointer, so its
// address stays the same when the vector grows, as when a running step detaches another.
std::vector<std::unique_ptr<Task<>>>& detached_steps() {
    static std::vector<std::unique_ptr<Task<>>> steps;
    return steps;
}

} // namespace

void start_detached(Task<> step) {
    auto& steps = detached_steps();
    // Those that have ended go first; none of them is on the stack now.
    std::erase_if(steps, [](const std::unique_ptr<Task<>>& t) { return t->done(); });
    steps.push_back(std::make_unique<Task<>>(std::move(step)));
    steps.back()->start();
}

// Awaiters are named before they are awaited: g++ 12 destroys a temporary made inside a co_await
// expression twice.

Task<> wait_ms(qint64 n) {
    // Only this coroutine is suspended; the event loop keeps running meanwhile.
    Callback<std::unique_ptr<PendingWait>> wait(
        [n](std::function<void()> done) { return game_clock().after_ms(n, std::move(done)); });
    co_await wait;
}

Task<> cue(QString name) {
    if (!shared().Sound_Active)
        co_return;
    co_await start_cue(cue_file(name));
}

Task<> pending_cue() {
    if (shared().Pending_Sound.isEmpty())
        co_return;
    // Copied before the wait, because the shared name can change while an earlier cue still
    // sounds.
    const QString name = without_leading_blanks(shared().Pending_Sound);
    co_await start_cue(cue_file(name));
    shared().Pending_Sound.clear();
}

// Plays the pending cue first, then asks or shows the text. Each path that runs to its end leaves
// Pending_Sound empty, so a cue meant for this message cannot sound with the next one. Styles
// other than kYesNoStyle give kAnswerNone.
Task<int> message(QString text, int style, QString title, QWidget* owner) {
    // The owner may go while the cue before the message sounds; its message goes with it.
    const QPointer<QWidget> guard(owner);
    if (shared().Sound_Active)
        co_await pending_cue();
    // A null owner from the start is allowed and goes on; only an owner that was given and has
    // since been destroyed ends the step here.
    if (owner && !guard) {
        shared().Pending_Sound.clear();
        co_return kAnswerNone;
    }
    int answer = kAnswerNone;
    if (style == kYesNoStyle) {
        answer = co_await ask_yes_no(owner, text, title) ? kAnswerYes : kAnswerNo;
    } else {
        show_message_window(text, title, owner);
        // With Sounds on the step goes on while the window is still open; with Sounds off it waits
        // until the message is closed.
        if (!shared().Sound_Active)
            co_await message_closed();
    }
    shared().Pending_Sound.clear();
    co_return answer;
}

// Drops the answer, which turns message() into the plain Task<> that StepRunner::start_aside
// takes.
Task<> announce(QString text, int style, QString title, QWidget* owner) {
    co_await message(std::move(text), style, std::move(title), owner);
}

// Looks again after each close, so a message window opened in the meantime is waited for as well.
// Returns at once when none is open.
Task<> message_closed() {
    while (MessageWindow* window = open_message_window())
        co_await next_signal(window, &MessageWindow::closed);
}

Task<bool> ask_yes_no(QWidget* owner, QString text, QString title) {
    // Capturing by reference holds good here: the parameters live in the coroutine's frame, which
    // stays until the answer comes.
    Callback<std::unique_ptr<PendingWait>, bool> answer([&](std::function<void(bool)> answered) {
        return services().prompts->ask_yes_no(owner, text, title, std::move(answered));
    });
    co_return co_await answer;
}

Task<std::optional<int>> ask_choice(QWidget* owner, QString text, QString title,
                                    QStringList buttons) {
    Callback<std::unique_ptr<PendingWait>, std::optional<int>> answer(
        [&](std::function<void(std::optional<int>)> answered) {
            return services().prompts->ask_choice(owner, text, title, buttons, std::move(answered));
        });
    co_return co_await answer;
}

Task<std::optional<QString>> ask_input(QWidget* owner, QString title, QString prompt,
                                       QString default_text) {
    Callback<std::unique_ptr<PendingWait>, std::optional<QString>> answer(
        [&](std::function<void(std::optional<QString>)> answered) {
            return services().prompts->ask_input(owner, title, prompt, default_text,
                                                 std::move(answered));
        });
    co_return co_await answer;
}

// The title comes before the text, the reverse of ask_yes_no and message; both are strings, so a
// swapped call would still compile.
Task<> error_box(QString title, QString text) {
    Callback<std::unique_ptr<PendingWait>> acknowledged([&](std::function<void()> done) {
        return services().prompts->show_error(title, text, std::move(done));
    });
    co_await acknowledged;
}

bool any_input_held() {
    return InputHolder::instance().any();
}

// The window is only a key here: its held events go to receivers that still exist.
InputHold::InputHold(QWidget* window) : window_(window ? window->window() : nullptr) {
    // A null window holds nothing, and the destructor then has nothing to release.
    if (window_)
        InputHolder::instance().hold(window_);
}

InputHold::~InputHold() {
    if (window_)
        InputHolder::instance().release(window_);
}

} // namespace jkv
