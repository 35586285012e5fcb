// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/services.h"

#include "shell/real_services.h"
#include "shell/twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

namespace jkv {

namespace {

// Implements clock, prompts and beep on Qt and keeps the one set of services in use. services()
// and install_services() share the set held by current(); its pointers are null until a set is
// installed, so that comes before game_clock() or the random shorthands. A wait on the clock, a
// dialog or a cue is a PendingWait whose destructor cuts the link to the callback, so the caller
// must keep it for as long as it wants the answer.
class PreciseTimer final : public GameTimer {
  public:
    explicit PreciseTimer(QObject* parent) : GameTimer(parent) {
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &GameTimer::timeout);
    }
    void start(int interval_ms) override { timer_.start(interval_ms); }
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool is_active() const override { return timer_.isActive(); }
    void set_interval(int interval_ms) override { timer_.setInterval(interval_ms); }
    int interval() const override { return timer_.interval(); }
    void set_single_shot(bool single) override { timer_.setSingleShot(single); }

  private:
    QTimer timer_;
};

class SteadyClock final : public Clock {
  public:
    SteadyClock() { elapsed_.start(); }
    qint64 now_ms() const override { return elapsed_.elapsed(); }

    std::unique_ptr<GameTimer> make_timer(QObject* parent) override {
        // With a parent given, the returned pointer must be dropped before the parent goes, as a
        // QObject deletes its children.
        return std::make_unique<PreciseTimer>(parent);
    }

    std::unique_ptr<PendingWait> after_ms(qint64 n, std::function<void()> done) override {
        auto wait = std::make_unique<TimerWait>();
        wait->timer.setSingleShot(true);
        wait->timer.setTimerType(Qt::PreciseTimer);
        // The wait holds the timer by value, so destroying the wait ends the connection and done
        // is not called.
        QObject::connect(&wait->timer, &QTimer::timeout, std::move(done));
        // QTimer takes an int. A wait of -5 becomes 0 and fires from the event loop, not inside
        // this call; one of 3,000,000,000 is held to 2,147,483,647 ms instead of wrapping.
        wait->timer.start(static_cast<int>(std::clamp<qint64>(n, 0, INT_MAX)));
        return wait;
    }

  private:
    struct TimerWait final : PendingWait {
        QTimer timer;
    };
    QElapsedTimer elapsed_;
};

// Escape closes a box of answers without one: none of its answers is a cancel.
class EscapeRejects final : public QObject {
  public:
    explicit EscapeRejects(QDialog* box) : QObject(box), box_(box) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // With a single button QMessageBox takes Escape as a press of it. Rejecting here, and
            // keeping the key from the box, leaves no button clicked, so ask_choice answers
            // nothing.
            box_->reject();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QDialog* box_;
};

// The questions follow one pattern: a heap dialog that deletes itself on closing, a handler on
// finished, open(), then a DialogWait. The deletion goes through the event loop, so the handler
// can still read the dialog's text or clicked button.
class DialogPrompts final : public Prompts {
    static constexpr int kPromptWidth = 420; // at 100 %

  public:
    std::unique_ptr<PendingWait>
    ask_input(QWidget* owner, const QString& title, const QString& prompt,
              const QString& default_text,
              std::function<void(std::optional<QString>)> answered) override {
        auto* dialog = new QInputDialog(owner);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        at_table_size(dialog);
        dialog->setWindowTitle(title);
        dialog->setLabelText(prompt);
        dialog->setTextValue(default_text);
        // QInputDialog gives no access to its label, so it is looked up among the children. The
        // wrapping comes before the resize because the height hint depends on it.
        for (QLabel* label : dialog->findChildren<QLabel*>())
            label->setWordWrap(true);
        dialog->resize(px_line(kPromptWidth), dialog->sizeHint().height());
        QObject::connect(dialog, &QDialog::finished, dialog,
                         [dialog, answered = std::move(answered)](int result) {
                             answered(result == QDialog::Accepted
                                          ? std::optional<QString>(dialog->textValue())
                                          : std::nullopt);
                         });
        dialog->open();
        return std::make_unique<DialogWait>(dialog);
    }

    std::unique_ptr<PendingWait> ask_yes_no(QWidget* owner, const QString& text,
                                            const QString& title,
                                            std::function<void(bool)> answered) override {
        auto* box = new QMessageBox(QMessageBox::Question, title, text,
                                    QMessageBox::Yes | QMessageBox::No, owner);
        box->setAttribute(Qt::WA_DeleteOnClose);
        at_table_size(box);
        QObject::connect(box, &QMessageBox::finished, box,
                         [box, answered = std::move(answered)](int) {
                             // Only a click on Yes gives true; No or Escape gives false.
                             answered(box->clickedButton() == box->button(QMessageBox::Yes));
                         });
        box->open();
        return std::make_unique<DialogWait>(box);
    }

    std::unique_ptr<PendingWait>
    ask_choice(QWidget* owner, const QString& text, const QString& title,
               const QStringList& buttons,
               std::function<void(std::optional<int>)> answered) override {
        auto* box =
            new QMessageBox(QMessageBox::Question, title, text, QMessageBox::NoButton, owner);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Keeps the order of the captions, so the index is the answer: with three buttons, a press
        // of the second gives 1, and the third is the default.
        std::vector<QPushButton*> pressed;
        for (const QString& caption : buttons)
            pressed.push_back(box->addButton(caption, QMessageBox::AcceptRole));
        if (!pressed.empty())
            box->setDefaultButton(pressed.back());
        box->installEventFilter(new EscapeRejects(box));
        QObject::connect(
            box, &QMessageBox::finished, box, [box, pressed, answered = std::move(answered)](int) {
                for (std::size_t k = 0; k < pressed.size(); ++k)
                    if (box->clickedButton() == static_cast<QAbstractButton*>(pressed[k])) {
                        answered(static_cast<int>(k));
                        return;
                    }
                answered(std::nullopt);
            });
        box->open();
        return std::make_unique<DialogWait>(box);
    }

    std::unique_ptr<PendingWait> show_error(const QString& title, const QString& text,
                                            std::function<void()> acknowledged) override {
        auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        at_table_size(box);
        QObject::connect(box, &QMessageBox::finished, box,
                         [acknowledged = std::move(acknowledged)](int) { acknowledged(); });
        box->open();
        return std::make_unique<DialogWait>(box);
    }
};

class SystemBeeper final : public Beeper {
  public:
    void beep() override { QApplication::beep(); }
};

// Withdraws a wait for the end of a cue.
class CueEndWait final : public PendingWait {
  public:
    explicit CueEndWait(QMetaObject::Connection c) : connection_(std::move(c)) {}
    ~CueEndWait() override { QObject::disconnect(connection_); }

  private:
    QMetaObject::Connection connection_;
};

Services& current() {
    static Services s;
    return s;
}

} // namespace

void at_table_size(QWidget* dialog) {
    // Starts from the application's font for this kind of widget, not from the dialog's own, so a
    // second call does not scale twice.
    QFont f = QApplication::font(dialog);
    // A font set in pixels reports a point size of -1. At scale 1.5, 10 pt becomes 15 pt, and 13
    // px becomes 19.5, rounded to 20.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * table_scale());
    else
        f.setPixelSize(static_cast<int>(std::lround(f.pixelSize() * table_scale())));
    dialog->setFont(f);
}

std::unique_ptr<PendingWait> SoundOutput::after_cue(std::function<void()> done) {
    // With no cue sounding, done runs before this returns and the result is null; callers must
    // expect both.
    if (!is_playing()) {
        done();
        return nullptr;
    }
    // The link is not single-shot: done runs at every cue_ended while the wait is held.
    return std::make_unique<CueEndWait>(
        connect(this, &SoundOutput::cue_ended, this, [done = std::move(done)] { done(); }));
}

Services& services() {
    return current();
}

Services install_services(Services replacement) {
    // Moved out first, so the assignment below destroys no service. The old ones live as long as
    // the caller keeps the result.
    Services previous = std::move(current());
    current() = std::move(replacement);
    return previous;
}

DeviceSoundOptions program_sound_options() {
    DeviceSoundOptions options;
    // A resting device still takes a block of silence from SDL every few milliseconds: a stream
    // silent this long is closed, and the next press opens it again ahead of its cue.
    options.close_after = std::chrono::seconds(2);
    return options;
}

std::unique_ptr<Prompts> make_dialog_prompts() {
    return std::make_unique<DialogPrompts>();
}

Services real_services() {
    Services s;
    s.clock = std::make_unique<SteadyClock>();
    s.random = std::make_unique<MersenneRandom>();
    s.prompts = make_dialog_prompts();
    s.sound = make_device_sound(program_sound_options());
    s.beeper = std::make_unique<SystemBeeper>();
    s.help = make_help_viewer();
    return s;
}

int random_upto(int n) {
    return round_upto(n, services().random->next());
}

int random_below(int n) {
    for (;;) {
        // A negative bucket means draw again, so one call may use up several random values, where
        // random_upto uses one.
        const int k = bucket_below(n, services().random->next());
        if (k >= 0)
            return k;
    }
}

void reseed_random() {
    services().random->reseed();
}

DialogWait::DialogWait(QDialog* dialog) : dialog_(dialog) {}

DialogWait::~DialogWait() {
    if (dialog_) {
        // Comes first, so nothing that follows can reach the callback. deleteLater() is used, not
        // delete, because the wait may be dropped inside the dialog's own finished handler; hide()
        // takes it off the screen at once.
        dialog_->disconnect();
        dialog_->deleteLater();
        dialog_->hide();
    }
}

} // namespace jkv
