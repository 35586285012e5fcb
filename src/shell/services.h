// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/random_source.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

class QDialog;

namespace jkv {

// A timer whose ticks follow the program clock, so that a fake clock drives it in tests.
class GameTimer : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    virtual void start(int interval_ms) = 0;
    virtual void start() = 0; // with the interval already set
    virtual void stop() = 0;
    virtual bool is_active() const = 0;
    virtual void set_interval(int interval_ms) = 0;
    virtual int interval() const = 0;
    virtual void set_single_shot(bool single) = 0;
  signals:
    void timeout();
};

// What withdraws something the program waits for (a wait on the clock, an open dialog) when it
// goes.
class PendingWait {
  public:
    virtual ~PendingWait() = default;
};

// A dialog asked without waiting (open(), not exec()): dropping the wait closes the dialog with
// its question withdrawn.
class DialogWait final : public PendingWait {
  public:
    explicit DialogWait(QDialog* dialog);
    ~DialogWait() override;

  private:
    QPointer<QDialog> dialog_;
};

// The steady millisecond clock, and every wait the program makes on it.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual qint64 now_ms() const = 0;
    // Calls done once n milliseconds have passed on this clock (n <= 0: once the events already
    // queued have run). Dropping the returned object withdraws the wait. The program's coroutines
    // wait through this (steps.h).
    virtual std::unique_ptr<PendingWait> after_ms(qint64 n, std::function<void()> done) = 0;
    virtual std::unique_ptr<GameTimer> make_timer(QObject* parent = nullptr) = 0;
};

// The platform's input box, yes/no box and error box. None of them waits: each answers through
// its callback once the player has answered, and dropping the returned object withdraws the
// question (closes its dialog). The steps of steps.h await them.
class Prompts {
  public:
    virtual ~Prompts() = default;
    // The typed answer, or nothing when cancelled.
    virtual std::unique_ptr<PendingWait>
    ask_input(QWidget* owner, const QString& title, const QString& prompt,
              const QString& default_text,
              std::function<void(std::optional<QString>)> answered) = 0;
    // True for Yes.
    virtual std::unique_ptr<PendingWait> ask_yes_no(QWidget* owner, const QString& text,
                                                    const QString& title,
                                                    std::function<void(bool)> answered) = 0;
    // A question with a button for each answer, the last one the default: the index of the
    // button pressed, or nothing when the box was closed without one (Escape).
    virtual std::unique_ptr<PendingWait>
    ask_choice(QWidget* owner, const QString& text, const QString& title,
               const QStringList& buttons, std::function<void(std::optional<int>)> answered) = 0;
    // A plain message box with an OK button: what went wrong and where (start-up errors, a
    // settings file that could not be written); acknowledged once it has closed.
    virtual std::unique_ptr<PendingWait> show_error(const QString& title, const QString& text,
                                                    std::function<void()> acknowledged) = 0;
};

// The sound service: one cue at a time, asynchronous, refusing while a cue still sounds and
// telling when it has ended. Nothing here waits on the audio server: the device opens in the
// background.
class SoundOutput : public QObject {
    Q_OBJECT
  public:
    ~SoundOutput() override = default;
    // Starts opening the audio device the first time; every call tells whether the device is
    // there. Until the open has answered the answer is true, so that a cue asked for meanwhile is
    // kept and sounds once the device is open; false when the open failed or took too long, or
    // when the audio server went away after opening.
    virtual bool open() = 0;
    // Starts the cue file and returns at once; false (nothing started) while a cue still sounds,
    // or waits for the device to open. An empty or missing file sounds a short default tone.
    // With no device it does nothing and reports success, so that no caller waits forever.
    virtual bool try_start(const QString& file) = 0;
    // Whether a cue taken by try_start has not ended yet; cue_ended tells when it has.
    virtual bool is_playing() = 0;
    // Calls done once no cue sounds (at once when none does); dropping the returned object
    // withdraws the wait. By default it waits for cue_ended.
    virtual std::unique_ptr<PendingWait> after_cue(std::function<void()> done);
    // False while the first open has not answered yet.
    virtual bool answered() { return true; }
    // A cue is likely soon (the player pressed a control): a backend that shuts its output
    // while silent makes it ready now, so that the cue starts at once.
    virtual void expect_cue() {}
    // Sounds went off: a backend that keeps its output open while silent lets it go (after the
    // cue now sounding), so that the device is not held.
    virtual void let_go() {}

  signals:
    // The answer of open() changed: the open failed or took too long after all, the server went
    // away, or the device opened late.
    void presence_changed(bool present);
    // The cue taken by try_start has ended, or was given up (the device went away): is_playing()
    // is false now. Emitted on the thread that owns the service.
    void cue_ended();
};

class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// The program's own help viewer.
class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // Opens the help file at its contents, for the owner window.
    virtual void open_contents(const QString& file, QWidget* owner) = 0;
    // Closes the help file for the owner window.
    virtual void close(QWidget* owner) = 0;
};

struct Services {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<Prompts> prompts;
    std::unique_ptr<SoundOutput> sound;
    std::unique_ptr<Beeper> beeper;
    std::unique_ptr<HelpViewer> help;
};

// The services in use. The program installs the real ones at start; tests install fakes.
Services& services();
// Replaces the services in use and hands back the previous set.
Services install_services(Services replacement);
// The real services of the program (sound device not yet opened).
Services real_services();

// Shorthands.
inline Clock& game_clock() {
    return *services().clock;
}

// floor(n * r + 0.5) for a fresh r: 0..n, with 0 and n half as likely as each value between.
int random_upto(int n);
// floor(n * r) for a fresh r: 0..n-1, each equally likely.
int random_below(int n);
void reseed_random();

// A table's dialog is read at the table's size, as its message window is: the desktop's font,
// grown with the table.
void at_table_size(QWidget* dialog);

} // namespace jkv
