// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/step_runner.h"
#include "shell/steps.h"
#include "support/game_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace jkv {
namespace {

// A step that logs how far it got and when its frame goes.
struct Log {
    std::vector<std::string> events;
    struct Trace {
        Log* log;
        std::string name;
        ~Trace() { log->events.push_back("~" + name); }
    };
    Task<> waiting(std::string name, qint64 ms) {
        Trace t{this, name};
        co_await wait_ms(ms);
        events.push_back(name + " done");
    }
};

struct StepRunnerTest : ::testing::Test {
    testing::GameFixture fx;
    Log log;
    StepRunnerTest() { fx.clock.hold_waits(true); }
};

// Ended from inside itself (its table closing), the step is destroyed the moment it lets go:
// no event has to run for that, and it never goes on.
TEST_F(StepRunnerTest, AStepEndedFromInsideItselfGoesTheMomentItLetsGo) {
    StepRunner steps;
    auto ending_itself = [&]() -> Task<> {
        Log::Trace t{&log, "step"};
        co_await wait_ms(10);
        steps.cancel();
        log.events.push_back("went on");
        co_await wait_ms(10);
        log.events.push_back("never");
    };
    ASSERT_TRUE(steps.start(ending_itself()));
    fx.clock.advance(10);
    EXPECT_EQ(log.events, (std::vector<std::string>{"went on", "~step"}));
    EXPECT_FALSE(steps.running());
    EXPECT_EQ(fx.clock.pending_waits(), 0);
}

TEST_F(StepRunnerTest, WhenIdleRunsAtOnceOutsideAStepAndOnceTheOutermostLetsGoInsideOne) {
    StepRunner steps;
    std::vector<std::string> seen;
    steps.when_idle([&] { seen.push_back("outside"); });
    EXPECT_EQ(seen, std::vector<std::string>{"outside"});
    auto inner = [&]() -> Task<> {
        steps.when_idle([&] { seen.push_back("idle"); });
        seen.push_back("inner goes on");
        co_return;
    };
    auto outer = [&]() -> Task<> {
        co_await wait_ms(10);
        co_await inner();
        seen.push_back("outer goes on");
        co_await wait_ms(10);
    };
    ASSERT_TRUE(steps.start(outer()));
    fx.clock.advance(10);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"outside", "inner goes on", "outer goes on", "idle"}));
}

TEST_F(StepRunnerTest, WhatWaitsForIdleNeverRunsOnceTheRunnerHasGone) {
    auto steps = std::make_unique<StepRunner>();
    bool ran = false;
    auto step = [&]() -> Task<> {
        co_await wait_ms(10);
        steps->when_idle([&] { ran = true; });
        // The runner goes while a coroutine is still on the stack, as a window deleted under it.
        steps.reset();
    };
    Task<> outside = step();
    outside.start();
    fx.clock.advance(10);
    EXPECT_TRUE(outside.done());
    EXPECT_FALSE(ran);
}

TEST_F(StepRunnerTest, OneStepAtATimeAndAnnouncementsBesideItThatEndWithTheRunner) {
    auto steps = std::make_unique<StepRunner>();
    EXPECT_TRUE(steps->start(log.waiting("deal", 100)));
    EXPECT_FALSE(steps->start(log.waiting("refused", 10)));
    steps->start_aside(log.waiting("short note", 10));
    steps->start_aside(log.waiting("long note", 1000));
    fx.clock.advance(100);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"short note done", "~short note", "deal done", "~deal"}));
    log.events.clear();
    steps.reset();
    EXPECT_EQ(log.events, std::vector<std::string>{"~long note"});
    EXPECT_EQ(fx.clock.pending_waits(), 0);
}

} // namespace
} // namespace jkv
