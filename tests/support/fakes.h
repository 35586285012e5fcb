// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/services.h"
#include "support/fake_random.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace jkv::testing {

class FakeTimer;

// Whether user input could reach the windows during a wait (All) or was held back (PaintOnly).
enum class Pump { All, PaintOnly };

// A virtual millisecond clock. Waits advance it at once, firing the fake timers that fall due on
// the way in order of their due times, and letting queued Qt events through between them.
class FakeClock final : public Clock {
  public:
    FakeClock() = default;
    ~FakeClock() override;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    qint64 now_ms() const override { return now_; }
    std::unique_ptr<GameTimer> make_timer(QObject* parent) override;
    // Completes at once, in virtual time, unless waits are held (see hold_waits).
    std::unique_ptr<PendingWait> after_ms(qint64 n, std::function<void()> done) override;

    // Held, a coroutine's wait stays pending until advance() or run_until() reaches its end, so
    // that a test can act in the middle of a step. Not held (the default), waits complete at once.
    void hold_waits(bool held) { hold_waits_ = held; }
    bool waits_held() const { return hold_waits_; }
    // Waits held and not yet over.
    int pending_waits() const;

    // Test driving: runs timers and events until done() holds; false when it never did within
    // limit_ms of virtual time or when nothing was left to run.
    bool run_until(const std::function<bool()>& done, qint64 limit_ms = 10 * 60 * 1000);
    // Moves virtual time on by n milliseconds, firing what falls due.
    void advance(qint64 n);
    // Every wait made so far, and whether user input was held meanwhile (Pump::PaintOnly), for
    // tests of how the code waits.
    struct WaitRecord {
        qint64 start;
        qint64 length;
        Pump mode;
    };
    const std::vector<WaitRecord>& waits() const { return waits_; }
    bool has_active_timers() const;

  private:
    friend class FakeTimer;
    void add(FakeTimer* t);
    void remove(FakeTimer* t);
    FakeTimer* earliest() const;
    void fire(FakeTimer* t);
    // Runs until done() or limit; returns whether done() held.
    bool run(const std::function<bool()>& done, Pump mode, qint64 limit, bool advance_when_idle);

    struct HeldWait;
    void wait_ms(qint64 n, Pump mode);
    qint64 now_ = 1'000'000;
    bool hold_waits_ = false;
    std::vector<HeldWait*> held_;
    std::vector<FakeTimer*> timers_;
    std::vector<WaitRecord> waits_;
};

class FakeTimer final : public GameTimer {
  public:
    FakeTimer(FakeClock* clock, QObject* parent);
    ~FakeTimer() override;
    void start(int interval_ms) override;
    void start() override;
    void stop() override;
    bool is_active() const override { return active_; }
    void set_interval(int interval_ms) override;
    int interval() const override { return interval_; }
    void set_single_shot(bool single) override { single_ = single; }

  private:
    friend class FakeClock;
    FakeClock* clock_;
    int interval_ = 0;
    bool single_ = false;
    bool active_ = false;
    qint64 due_ = 0;
    std::uint64_t order_ = 0; // start order, breaks ties between timers due together
};

// Scripted answers to the input box and the yes/no box, given at once; records every question
// asked and every error shown.
class FakePrompts final : public Prompts {
  public:
    std::unique_ptr<PendingWait>
    ask_input(QWidget* owner, const QString& title, const QString& prompt,
              const QString& default_text,
              std::function<void(std::optional<QString>)> answered) override;
    std::unique_ptr<PendingWait> ask_yes_no(QWidget* owner, const QString& text,
                                            const QString& title,
                                            std::function<void(bool)> answered) override;
    // Answered at once when an answer is scripted; otherwise held until answer_choice_now().
    std::unique_ptr<PendingWait>
    ask_choice(QWidget* owner, const QString& text, const QString& title,
               const QStringList& buttons,
               std::function<void(std::optional<int>)> answered) override;
    // Acknowledged at once.
    std::unique_ptr<PendingWait> show_error(const QString& title, const QString& text,
                                            std::function<void()> acknowledged) override;

    void answer(const QString& text) { inputs_.emplace_back(text); }
    void cancel() { inputs_.emplace_back(std::nullopt); }
    void answer_yes_no(bool yes) { yes_no_.push_back(yes); }
    // The answer to the next choice: a button's index, or nothing for Escape.
    void answer_choice(std::optional<int> button) { choices_.push_back(button); }
    // Answers the choice held open; false when none is.
    bool answer_choice_now(std::optional<int> button);
    bool choice_open() const { return static_cast<bool>(open_choice_); }

    struct Asked {
        QString title, prompt, default_text;
    };
    std::vector<Asked> inputs_asked;
    std::vector<Asked> questions_asked; // prompt holds the question's text
    struct Shown {
        QString title, text;
    };
    std::vector<Shown> errors_shown; // plain message boxes, in order
    struct Choice {
        QString title, text;
        QStringList buttons;
    };
    std::vector<Choice> choices_asked;

  private:
    std::deque<std::optional<QString>> inputs_;
    std::deque<bool> yes_no_;
    std::deque<std::optional<int>> choices_;
    std::function<void(std::optional<int>)> open_choice_;
};

// Records every cue started; a cue "sounds" for cue_ms of virtual time, refuses another cue
// meanwhile (counted in refusals) and tells its end by cue_ended, as the device does. Nothing
// says how long a cue has left: a step waits for the end it is told of.
class FakeSound final : public SoundOutput {
  public:
    explicit FakeSound(FakeClock* clock);
    bool open() override { return device_present; }
    bool try_start(const QString& file) override;
    bool is_playing() override { return playing_; }
    // Waits held, the end as the device tells it (cue_ended); otherwise virtual time runs on at
    // once to the cue's end, as for any wait of the fake clock.
    std::unique_ptr<PendingWait> after_cue(std::function<void()> done) override;
    void expect_cue() override { ++cues_expected; }
    void let_go() override { ++let_go_calls; }

    bool device_present = true;
    qint64 cue_ms = 800;
    int let_go_calls = 0;
    struct Started {
        QString file;
        qint64 at;
    };
    std::vector<Started> started;
    int refusals = 0;
    int cues_expected = 0; // times told a cue is likely soon
    // The cue names (file names without folder and ".wav") in the order they started.
    QStringList cue_names() const;
    // The same in lower case: a data file's name may differ in case ("Ahh" plays ahh.wav).
    QStringList cue_names_in_lower_case() const;

  private:
    void end_cue();
    FakeClock* clock_;
    std::unique_ptr<GameTimer> end_; // the sounding cue's end
    bool playing_ = false;
    qint64 ends_at_ = 0;
};

class FakeBeeper final : public Beeper {
  public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

class FakeHelp final : public HelpViewer {
  public:
    void open_contents(const QString& file, QWidget* owner) override;
    void close(QWidget* owner) override;
    QStringList opened;
    int closes = 0;
    bool is_open = false;
};

} // namespace jkv::testing
