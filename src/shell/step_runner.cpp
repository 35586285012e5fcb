// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/step_runner.h"

#include <algorithm>
#include <utility>

namespace jkv {

StepRunner::~StepRunner() {
    *alive_ = false;
    end_all();
    cancelled_.clear();
}

bool StepRunner::start(Task<> step, std::function<void()> ended) {
    if (running())
        return false;
    step_ = std::move(step);
    step_.start(std::move(ended));
    return true;
}

void StepRunner::cancel() {
    if (step_.done())
        return;
    if (!inside_coroutine()) {
        step_.reset();
        return;
    }
    // A step that ends itself (its table closing) is still on the stack: it goes once it has let
    // go.
    cancelled_.push_back(std::move(step_));
    when_idle([this] { cancelled_.clear(); });
}

void StepRunner::start_aside(Task<> step) {
    // Those that have ended are not on the stack: only a running coroutine is.
    std::erase_if(asides_, [](const Task<>& t) { return t.done(); });
    asides_.push_back(std::move(step));
    // start() reads nothing of the task once the step runs, so the list may change meanwhile.
    asides_.back().start();
}

void StepRunner::end_all() {
    cancel();
    if (!inside_coroutine()) {
        asides_.clear();
        return;
    }
    for (Task<>& t : asides_)
        cancelled_.push_back(std::move(t));
    asides_.clear();
    when_idle([this] { cancelled_.clear(); });
}

void StepRunner::when_idle(std::function<void()> f) {
    when_no_coroutine_runs([alive = std::weak_ptr<bool>(alive_), f = std::move(f)] {
        if (const auto a = alive.lock(); a && *a)
            f();
    });
}

} // namespace jkv
