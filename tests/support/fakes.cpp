// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakes.h"

#include "shell/steps.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace jkv::testing {

namespace {
// Runs the program's waits, prompts, cues and help calls without real time or a user. The clock's
// run() is the core: it alternates Qt events, the caller's condition, the earliest due timer and a
// small step of virtual time. Timers register with their clock and are fired only from there; held
// waits and the end of a cue are such timers too, so one order by due time governs them. Prompts
// take scripted answers and usually call back before they return, so a null handle means that the
// answer has already been delivered.
QEventLoop::ProcessEventsFlags flags_for(Pump mode) {
    return mode == Pump::All ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
}
// Grows with each start of a timer and is never reset, so that timers due at the same millisecond
// fire in the order they were started.
std::uint64_t g_start_order = 0;
// A wait inside the program that never ends would hang the test; it fails it instead.
constexpr qint64 kLongestWait = 60 * 60 * 1000;
constexpr qint64 kStepMs = 10;
} // namespace

void FakeClock::add(FakeTimer* t) {
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end())
        timers_.push_back(t);
}

void FakeClock::remove(FakeTimer* t) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

// Searched afresh for each firing, since a timeout handler may start, stop, create or delete
// timers.
FakeTimer* FakeClock::earliest() const {
    FakeTimer* best = nullptr;
    for (FakeTimer* t : timers_) {
        if (!t->active_)
            continue;
        if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->order_ < best->order_))
            best = t;
    }
    return best;
}

bool FakeClock::has_active_timers() const {
    return earliest() != nullptr;
}

void FakeClock::fire(FakeTimer* t) {
    // A timer already overdue must not turn the clock back.
    now_ = std::max(now_, t->due_);
    if (t->single_) {
        t->active_ = false;
    } else {
        // At least 1 ms on: with an interval of 0 the timer would stay due now, and time would
        // never move. A 50 ms timer fired at 1,000,050 is next due at 1,000,100.
        t->due_ = now_ + std::max(1, t->interval_);
        t->order_ = ++g_start_order;
    }
    // Emitted last, with the timer's state settled: the handler may stop it, start it again or
    // delete it.
    emit t->timeout();
}

// The condition is tested after each round of events and before any timer, so a run whose
// condition already holds fires no fake timer. At the limit, what is due by then still fires
// before the run gives up.
bool FakeClock::run(const std::function<bool()>& done, Pump mode, qint64 limit,
                    bool advance_when_idle) {
    const qint64 end = now_ + limit;
    for (;;) {
        QCoreApplication::processEvents(flags_for(mode));
        if (done())
            return true;
        // Time moves in short steps, so that a condition reading the clock (a cue that is
        // still sounding) is seen to hold before a timer due later fires.
        const qint64 step = std::min(end, now_ + kStepMs);
        FakeTimer* next = earliest();
        if (next && next->due_ <= step) {
            fire(next);
            // Back to the events and the condition after each single timer, so two timers due
            // together never fire without a look at both in between.
            continue;
        }
        if (!advance_when_idle || now_ >= end)
            return done();
        now_ = step;
    }
}

void FakeClock::wait_ms(qint64 n, Pump mode) {
    const qint64 start = now_;
    // The length is recorded as asked, even a negative one, which then waits like 0.
    waits_.push_back({start, n, mode});
    const qint64 target = now_ + std::max<qint64>(0, n);
    // Ends as soon as the clock reads target. With two timers due exactly then, the first one
    // moves the clock there and the second stays due for the next run.
    run([&] { return now_ >= target; }, mode, std::max<qint64>(0, n), true);
    now_ = std::max(now_, target);
}

// A held wait: a single-shot timer of the fake clock.
struct FakeClock::HeldWait final : PendingWait {
    explicit HeldWait(FakeClock* c) : clock(c) { clock->held_.push_back(this); }
    // Dropping the handle cancels the wait: its timer is destroyed with it, so done is never
    // called.
    ~HeldWait() override { std::erase(clock->held_, this); }
    HeldWait(const HeldWait&) = delete;
    HeldWait& operator=(const HeldWait&) = delete;
    FakeClock* clock;
    std::unique_ptr<GameTimer> timer;
};

std::unique_ptr<PendingWait> FakeClock::after_ms(qint64 n, std::function<void()> done) {
    const Pump mode = any_input_held() ? Pump::PaintOnly : Pump::All;
    if (!hold_waits_) {
        // done has run before the null is returned, so the caller must be ready for its callback
        // inside this very call.
        wait_ms(n, mode);
        done();
        return nullptr;
    }
    waits_.push_back({now_, n, mode});
    auto wait = std::make_unique<HeldWait>(this);
    wait->timer = make_timer(nullptr);
    wait->timer->set_single_shot(true);
    QObject::connect(wait->timer.get(), &GameTimer::timeout, std::move(done));
    // A timer is due 1 ms after its start at the earliest, so a held wait of 0 still needs the
    // clock to move.
    wait->timer->start(static_cast<int>(std::max<qint64>(0, n)));
    return wait;
}

int FakeClock::pending_waits() const {
    int n = 0;
    for (const HeldWait* w : held_)
        if (w->timer->is_active())
            ++n;
    return n;
}

bool FakeClock::run_until(const std::function<bool()>& done, qint64 limit_ms) {
    return run(done, Pump::All, limit_ms, true);
}

void FakeClock::advance(qint64 n) {
    const qint64 target = now_ + n;
    run([&] { return now_ >= target; }, Pump::All, n, true);
    now_ = std::max(now_, target);
}

std::unique_ptr<GameTimer> FakeClock::make_timer(QObject* parent) {
    return std::make_unique<FakeTimer>(this, parent);
}

FakeTimer::FakeTimer(FakeClock* clock, QObject* parent) : GameTimer(parent), clock_(clock) {
    clock_->add(this);
}

FakeTimer::~FakeTimer() {
    if (clock_)
        clock_->remove(this);
}

FakeClock::~FakeClock() {
    // A timer that outlives its clock (an object left over from a test) never fires again.
    for (FakeTimer* t : timers_) {
        // Also keeps the timer's destructor from calling remove() on a clock that is gone.
        t->clock_ = nullptr;
        t->active_ = false;
    }
}

void FakeTimer::start(int interval_ms) {
    interval_ = interval_ms;
    start();
}

void FakeTimer::start() {
    if (!clock_)
        return;
    active_ = true;
    due_ = clock_->now_ + std::max(1, interval_);
    // A restart takes a new place behind the timers already started for the same moment.
    order_ = ++g_start_order;
}

void FakeTimer::stop() {
    active_ = false;
}

void FakeTimer::set_interval(int interval_ms) {
    interval_ = interval_ms;
    // A running timer counts the whole new interval from now, but keeps its place among ties.
    if (active_ && clock_)
        due_ = clock_->now_ + std::max(1, interval_);
}

std::unique_ptr<PendingWait>
FakePrompts::ask_input(QWidget*, const QString& title, const QString& prompt,
                       const QString& default_text,
                       std::function<void(std::optional<QString>)> answered) {
    inputs_asked.push_back({title, prompt, default_text});
    // With nothing scripted the answer stays empty, the same as cancel() queues.
    std::optional<QString> answer;
    if (!inputs_.empty()) {
        answer = inputs_.front();
        inputs_.pop_front();
    }
    // The answer is off the queue by now, so a question asked from inside the callback gets the
    // next one.
    answered(answer);
    return nullptr;
}

std::unique_ptr<PendingWait> FakePrompts::ask_yes_no(QWidget*, const QString& text,
                                                     const QString& title,
                                                     std::function<void(bool)> answered) {
    questions_asked.push_back({title, text, {}});
    // An unscripted question is answered no.
    bool yes = false;
    if (!yes_no_.empty()) {
        yes = yes_no_.front();
        yes_no_.pop_front();
    }
    answered(yes);
    return nullptr;
}

namespace {
// Withdrawing a held choice forgets it, as closing its box does.
struct HeldChoice final : PendingWait {
    // Points into the FakePrompts that made it, which must therefore outlive the handle.
    explicit HeldChoice(std::function<void(std::optional<int>)>* slot) : slot_(slot) {}
    ~HeldChoice() override { *slot_ = nullptr; }
    std::function<void(std::optional<int>)>* slot_;
};
} // namespace

std::unique_ptr<PendingWait>
FakePrompts::ask_choice(QWidget*, const QString& text, const QString& title,
                        const QStringList& buttons,
                        std::function<void(std::optional<int>)> answered) {
    choices_asked.push_back({title, text, buttons});
    if (!choices_.empty()) {
        const std::optional<int> answer = choices_.front();
        choices_.pop_front();
        answered(answer);
        return nullptr;
    }
    open_choice_ = std::move(answered);
    return std::make_unique<HeldChoice>(&open_choice_);
}

bool FakePrompts::answer_choice_now(std::optional<int> button) {
    if (!open_choice_)
        return false;
    // Emptied before the call, so that the callback finds no choice open and may ask another.
    auto answered = std::exchange(open_choice_, nullptr);
    answered(button);
    return true;
}

std::unique_ptr<PendingWait> FakePrompts::show_error(const QString& title, const QString& text,
                                                     std::function<void()> acknowledged) {
    errors_shown.push_back({title, text});
    acknowledged();
    return nullptr;
}

FakeSound::FakeSound(FakeClock* clock) : clock_(clock), end_(clock->make_timer(nullptr)) {
    end_->set_single_shot(true);
    QObject::connect(end_.get(), &GameTimer::timeout, this, &FakeSound::end_cue);
}

void FakeSound::end_cue() {
    // Needed when after_cue() gets here ahead of the timer, which would otherwise tell the same
    // end twice.
    end_->stop();
    // Cleared before the signal, so that a listener can start the next cue at once.
    playing_ = false;
    emit cue_ended();
}

bool FakeSound::try_start(const QString& file) {
    // Without a device the start counts as done, yet nothing is recorded and nothing sounds.
    if (!device_present)
        return true;
    if (is_playing()) {
        ++refusals;
        return false;
    }
    started.push_back({file, clock_->now_ms()});
    playing_ = true;
    // A cue of 800 ms started at 1,000,000 ends at 1,000,800, the moment its timer is due.
    ends_at_ = clock_->now_ms() + cue_ms;
    end_->start(static_cast<int>(cue_ms));
    return true;
}

std::unique_ptr<PendingWait> FakeSound::after_cue(std::function<void()> done) {
    if (clock_->waits_held() || !is_playing())
        return SoundOutput::after_cue(std::move(done));
    const qint64 left = ends_at_ - clock_->now_ms();
    if (left <= 0) {
        // Due now, and its timer not fired yet (the clock stopped at that moment).
        end_cue();
        done();
        return nullptr;
    }
    // The clock fires the cue's end on the way, before this wait that ends at the same moment.
    return clock_->after_ms(left, std::move(done));
}

QStringList FakeSound::cue_names() const {
    QStringList names;
    // Only the folder and the last suffix go: "x/Ahh.wav" gives "Ahh", its case kept.
    for (const auto& s : started)
        names << QFileInfo(s.file).completeBaseName();
    return names;
}

QStringList FakeSound::cue_names_in_lower_case() const {
    QStringList names = cue_names();
    for (QString& n : names)
        n = n.toLower();
    return names;
}

void FakeHelp::open_contents(const QString& file, QWidget*) {
    opened << file;
    is_open = true;
}

void FakeHelp::close(QWidget*) {
    // Counts every call, even with no help open.
    ++closes;
    is_open = false;
}

} // namespace jkv::testing
