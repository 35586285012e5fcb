// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/message.h"
#include "shell/message_window.h"
#include "shell/shared_state.h"
#include "shell/steps.h"
#include "shell/task.h"
#include "support/game_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jkv {
namespace {

// Records into a log when it goes, to show where a cancelled coroutine's frame was destroyed.
struct Trace {
    // Borrowed, not owned: the destructor writes through this pointer, so the vector must outlive
    // the frame that holds the Trace.
    std::vector<std::string>* log;
    std::string name;
    ~Trace() { log->push_back("~" + name); }
};

// Has no wait in it, so awaiting it gives 42 without the clock moving or a wait being registered.
Task<int> forty_two() {
    co_return 42;
}

// The log is taken by reference and used again after each suspension, so the caller must keep it
// alive until the task ends or is destroyed.
Task<int> sum_after_waits(std::vector<std::string>& log) {
    Trace t{&log, "sum"};
    co_await wait_ms(100);
    log.push_back("waited");
    const int a = co_await forty_two();
    co_await wait_ms(100);
    // Gives 42 + 1 = 43. The locals go before the awaiting coroutine resumes, so "~sum" is logged
    // before anything the caller does next.
    co_return a + 1;
}

TEST(Task, IsLazyAndGivesItsValueThroughNestedAwaits) {
    testing::GameFixture fx;
    std::vector<std::string> log;
    int result = 0;
    // The captures live in the closure, not in the coroutine's frame. The lambda therefore has to
    // be a named local that outlives the task; called as a temporary, it would leave the frame
    // with dangling references.
    auto outer = [&]() -> Task<> { result = co_await sum_after_waits(log); };
    Task<> task = outer();
    EXPECT_TRUE(log.empty()) << "a task runs only when started or awaited";
    bool finished = false;
    const qint64 t0 = fx.clock.now_ms();
    // Waits are not held here, so each one ends at once and moves the clock on by its own length.
    // The whole chain has finished when start() returns, and the two waits of 100 ms make up the
    // 200 checked below.
    task.start([&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_TRUE(task.done());
    EXPECT_EQ(result, 43);
    EXPECT_EQ(fx.clock.now_ms() - t0, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"waited", "~sum"}));
}

TEST(Task, DestroyingAWaitingTaskEndsItThereAndWithdrawsTheWait) {
    testing::GameFixture fx;
    fx.clock.hold_waits(true);
    std::vector<std::string> log;
    int result = 0;
    auto outer = [&]() -> Task<> {
        Trace t{&log, "outer"};
        result = co_await sum_after_waits(log);
        log.push_back("after");
    };
    {
        // The inner scope sets the moment of destruction: the task goes at the closing brace,
        // while its second wait is still pending.
        Task<> task = outer();
        task.start();
        EXPECT_FALSE(task.done());
        EXPECT_EQ(fx.clock.pending_waits(), 1);
        fx.clock.advance(100);
        EXPECT_EQ(log, (std::vector<std::string>{"waited"}));
        // The first wait has ended and "waited" is logged, but the coroutine ran straight through
        // forty_two() into its second wait, so the count is one again.
        EXPECT_EQ(fx.clock.pending_waits(), 1);
    }
    // The awaited task belongs to the outer frame and goes before that frame's own Trace, hence
    // the inner name first. "after" is missing because neither coroutine was resumed.
    EXPECT_EQ(log, (std::vector<std::string>{"waited", "~sum", "~outer"}));
    EXPECT_EQ(fx.clock.pending_waits(), 0);
    // Goes well past the withdrawn wait's time. Had it stayed registered, this would resume a
    // destroyed frame.
    fx.clock.advance(1000);
    EXPECT_EQ(result, 0);
}

TEST(Task, AHeldWaitEndsWhenTheClockGetsThere) {
    testing::GameFixture fx;
    fx.clock.hold_waits(true);
    bool done = false;
    auto step = [&]() -> Task<> {
        co_await wait_ms(250);
        done = true;
    };
    Task<> task = step();
    task.start();
    // One millisecond short of the 250, to pin the exact moment at which the wait ends.
    fx.clock.advance(249);
    EXPECT_FALSE(done);
    fx.clock.advance(1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(task.done());
}

TEST(Task, InsideCoroutineHoldsOnlyWhileOneRuns) {
    testing::GameFixture fx;
    fx.clock.hold_waits(true);
    std::vector<bool> seen;
    auto step = [&]() -> Task<> {
        seen.push_back(inside_coroutine());
        co_await wait_ms(10);
        seen.push_back(inside_coroutine());
    };
    Task<> task = step();
    // Calling the lambda has made the coroutine but not run its body.
    EXPECT_FALSE(inside_coroutine());
    task.start();
    // False again although the task is unfinished: it is suspended in its wait, and control is
    // back in the test.
    EXPECT_FALSE(inside_coroutine());
    fx.clock.advance(10);
    // The second true comes from a resumption by the clock, so the mark has to be set on that path
    // as well as in start().
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST(Steps, AnswersComeFromThePrompts) {
    testing::GameFixture fx;
    // Answers are laid down before the step asks and taken in order: the first input gets "75",
    // the second is cancelled and gives nullopt rather than the default "25".
    fx.prompts.answer(QStringLiteral("75"));
    fx.prompts.cancel();
    fx.prompts.answer_yes_no(true);
    std::vector<std::optional<QString>> typed;
    bool yes = false;
    auto step = [&]() -> Task<> {
        typed.push_back(co_await ask_input(nullptr, "Slots", "How much?", "25"));
        typed.push_back(co_await ask_input(nullptr, "Slots", "How much?", "25"));
        yes = co_await ask_yes_no(nullptr, "Again?", "Slots");
    };
    Task<> task = step();
    task.start();
    ASSERT_TRUE(task.done());
    EXPECT_EQ(typed, (std::vector<std::optional<QString>>{QStringLiteral("75"), std::nullopt}));
    EXPECT_TRUE(yes);
    // Stops the test here if the count is wrong, since the next line indexes the vector unchecked.
    ASSERT_EQ(fx.prompts.inputs_asked.size(), 2u);
    EXPECT_EQ(fx.prompts.inputs_asked[0].default_text, QStringLiteral("25"));
    EXPECT_EQ(fx.prompts.questions_asked.at(0).prompt, QStringLiteral("Again?"));
}

TEST(Steps, WithSoundOffAMessageWaitsUntilItsWindowCloses) {
    testing::GameFixture fx;
    shared().Sound_Active = false;
    bool after = false;
    auto step = [&]() -> Task<> {
        co_await message(QStringLiteral("You win!"), kExclamationStyle, QStringLiteral("Slots"),
                         nullptr);
        after = true;
    };
    Task<> task = step();
    task.start();
    MessageWindow* window = open_message_window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text_label->text(), QStringLiteral("You win!"));
    EXPECT_FALSE(after);
    // Closing resumes the step before this call returns; no event has to be processed before the
    // flag is checked.
    window->close_message();
    EXPECT_TRUE(after);
    EXPECT_EQ(open_message_window(), nullptr);
}

TEST(Steps, WithSoundOnAMessagePlaysThePendingCueAndGoesOn) {
    testing::GameFixture fx;
    shared().Sound_Active = true;
    // The leading blanks are there on purpose: the cue is recorded as "jackpot", without them.
    shared().Pending_Sound = QStringLiteral("  jackpot");
    bool after = false;
    auto step = [&]() -> Task<> {
        co_await message(QStringLiteral("Jackpot!"), kExclamationStyle, QStringLiteral("Slots"),
                         nullptr);
        after = true;
    };
    Task<> task = step();
    task.start();
    // With sound on the step does not wait for the window, which is still open when the test
    // checks for it below.
    EXPECT_TRUE(after);
    EXPECT_EQ(fx.sound.cue_names(), QStringList{QStringLiteral("jackpot")});
    EXPECT_TRUE(shared().Pending_Sound.isEmpty());
    EXPECT_NE(open_message_window(), nullptr);
}

// The second cue is refused once, then waits for the end the device tells: it is not asked for
// again and again while the first still sounds.
TEST(Steps, ACueWaitsForTheOneStillSoundingThenStarts) {
    // Both clock modes must give the same start times, t0 and t0 + 800. With waits not held, the
    // clock moves on by itself inside start().
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "waits held" : "waits ending at once");
        testing::GameFixture fx;
        fx.clock.hold_waits(held);
        shared().Sound_Active = true;
        fx.sound.cue_ms = 800;
        auto step = [&]() -> Task<> {
            // Goes on once the sound has started, not when it ends; that is why the next cue meets
            // a busy device.
            co_await cue(QStringLiteral("arm"));
            co_await cue(QStringLiteral("reel"));
        };
        const qint64 t0 = fx.clock.now_ms();
        Task<> task = step();
        task.start();
        if (held) {
            EXPECT_EQ(fx.sound.cue_names(), QStringList{QStringLiteral("arm")});
            // The first cue lasts 800 ms, so at 799 the second must still be waiting; the last
            // millisecond lets it start.
            fx.clock.advance(799);
            EXPECT_EQ(fx.sound.started.size(), 1u);
            fx.clock.advance(1);
        }
        EXPECT_TRUE(task.done());
        ASSERT_EQ(fx.sound.started.size(), 2u);
        EXPECT_EQ(fx.sound.started[0].at, t0);
        EXPECT_EQ(fx.sound.started[1].at, t0 + 800);
        EXPECT_EQ(fx.sound.refusals, 1);
    }
}

TEST(Steps, HeldInputReachesTheWindowWhenTheHoldEnds) {
    testing::GameFixture fx;
    QPushButton button(QStringLiteral("Spin"));
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    {
        // The hold lasts for this scope. The click is sent and events are run inside it, so a
        // count of 0 shows the click was kept back.
        InputHold hold(&button);
        EXPECT_TRUE(any_input_held());
        QTest::mouseClick(&button, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(clicks, 0);
    }
    EXPECT_FALSE(any_input_held());
    QApplication::processEvents();
    // Exactly one click: the held input is neither lost nor delivered twice.
    EXPECT_EQ(clicks, 1);
}

} // namespace
// An announcement started on its own, for a window that goes while the cue before it sounds (the
// card-back chooser's): it shows nothing and touches nothing of the window.
TEST(Steps, AnAnnouncementWhoseOwnerGoesWhileItsCueWaitsShowsNothing) {
    testing::GameFixture fx;
    fx.clock.hold_waits(true);
    shared().Sound_Active = true;
    // Keeps the device busy, so the announcement's own cue has to wait and there is a moment in
    // which the owner can go.
    ASSERT_TRUE(fx.sound.try_start(QStringLiteral("earlier.wav")));
    shared().Pending_Sound = QStringLiteral(" ahh");
    // A raw pointer because the test deletes the widget itself, in the middle of the announcement.
    auto* owner = new QWidget;
    owner->show();
    start_detached(announce(QStringLiteral("Not saved"), kExclamationStyle, QString(), owner));
    EXPECT_FALSE(message_window_open());
    delete owner;
    // Twice the cue length goes well past the end of the earlier sound, so the announcement would
    // have shown its window by now if its owner's going had not ended it.
    fx.clock.advance(2 * fx.sound.cue_ms);
    QApplication::processEvents();
    EXPECT_FALSE(message_window_open());
    EXPECT_EQ(shared().Pending_Sound, QString());
}

} // namespace jkv
