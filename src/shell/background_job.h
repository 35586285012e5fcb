// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Work that takes too long for the window's thread (the exact advice of a decision), run on a
// thread of its own. The result is kept for whoever asks; `finished` is called on the worker
// thread once it is there, so a window posts itself a note from it. Dropping the job asks the
// work to stop and waits for the thread.

#include <functional>
#include <future>
#include <optional>
#include <stop_token>
#include <thread>

namespace jkv {

template <class T> class BackgroundJob {
  public:
    using Work = std::function<std::optional<T>(std::stop_token)>;

    explicit BackgroundJob(Work work, std::function<void()> finished = {}) {
        std::promise<std::optional<T>> promise;
        result_ = promise.get_future().share();
        thread_ = std::jthread([work = std::move(work), finished = std::move(finished),
                                promise = std::move(promise)](std::stop_token stop) mutable {
            promise.set_value(work(stop));
            if (finished && !stop.stop_requested())
                finished();
        });
    }
    ~BackgroundJob() {
        thread_.request_stop();
        thread_.join();
    }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    bool ready() const {
        return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // Waits for the work when it is not done yet; nothing when it was stopped or had no answer.
    const std::optional<T>& result() const { return result_.get(); }

  private:
    std::shared_future<std::optional<T>> result_;
    std::jthread thread_;
};

} // namespace jkv
