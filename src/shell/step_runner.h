// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The steps of play of one window: one main step at a time (a deal, a spin), any number of
// announcements beside it, and all of them ended where they wait when the window goes.
//
//     StepRunner steps;                       // a member of the window: its steps go with it
//     steps.start(deal());                    // refused while another step runs
//     steps.start_aside(announce(text, ...)); // a message that holds up no step
//     steps.cancel();                         // New, a switch, the window closing
//
// A step may end its own window (Exit, a switch of tables): ended from inside itself, it is
// destroyed once it has let go, when no coroutine of the program is on the stack any more.

#include "shell/task.h"

#include <functional>
#include <memory>
#include <vector>

namespace jkv {

class StepRunner {
  public:
    StepRunner() = default;
    // Ends every step where it waits.
    ~StepRunner();
    StepRunner(const StepRunner&) = delete;
    StepRunner& operator=(const StepRunner&) = delete;

    // Runs the step at once until its first wait, the rest as its waits end. While another step
    // runs it is refused (false, and it never runs). ended is called once it has run to its end.
    bool start(Task<> step, std::function<void()> ended = nullptr);
    bool running() const { return !step_.done(); }
    // Ends the running step where it waits; from inside the step itself, once it has let go.
    void cancel();
    // Runs a step beside the main one, which it never holds up (an announcement); it ends when
    // it is done, or with the runner.
    void start_aside(Task<> step);
    // Ends the running step and every step beside it.
    void end_all();
    // Calls f once none of the program's coroutines is on the stack, so none of these steps
    // either (at once when none is); never after the runner has gone.
    void when_idle(std::function<void()> f);

  private:
    Task<> step_;
    std::vector<Task<>> asides_;
    std::vector<Task<>> cancelled_; // ended from inside themselves, destroyed once idle
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace jkv
