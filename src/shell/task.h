// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's coroutines: a step of play is a Task that co_awaits the clock, a message window,
// a cue or an answer, and the window keeps running meanwhile.
//
//     Task<> deal() {
//         co_await wait_ms(500);
//         const bool yes = co_await ask_yes_no(this, text, title);
//         co_return;
//     }
//     start_step(deal());
//
// A Task is lazy: its body runs when it is awaited or started. It owns its frame, so destroying
// an unfinished Task destroys the frame where it waits, and with it every awaiter inside, each of
// which withdraws what it waited for (a timer, a connection, a dialog): that is how a step is
// cancelled. Plain C++, so that round models can use it too.
//
// Awaiters of the program resume their coroutine through resume(), so that inside_coroutine()
// tells whether a coroutine of the program is running further up the stack (a step must not be
// destroyed from inside itself), and when_no_coroutine_runs() acts once none is.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace jkv {

namespace detail {
inline thread_local int resume_depth = 0;
// What waits for the outermost coroutine to let go.
inline thread_local std::vector<std::function<void()>> after_coroutines;
} // namespace detail

inline bool inside_coroutine() {
    return detail::resume_depth > 0;
}

// Runs f once no coroutine of the program is on the stack: at once when none is, otherwise the
// moment the outermost one has let go (what destroys a step that ended itself, or its window).
inline void when_no_coroutine_runs(std::function<void()> f) {
    if (!inside_coroutine()) {
        f();
        return;
    }
    detail::after_coroutines.push_back(std::move(f));
}

// Resumes h and counts it as running.
inline void resume(std::coroutine_handle<> h) {
    struct Depth {
        Depth() { ++detail::resume_depth; }
        ~Depth() {
            if (--detail::resume_depth > 0)
                return;
            // What these run may queue more (a step destroyed that closes another).
            while (!detail::after_coroutines.empty()) {
                auto waiting = std::exchange(detail::after_coroutines, {});
                for (auto& f : waiting)
                    f();
            }
        }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth;
    h.resume();
}

template <class T = void> class Task;

namespace detail {

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    // Called when a task that nobody awaits has finished (a step started by start()).
    std::function<void()> on_done;

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            PromiseBase& p = h.promise();
            if (p.continuation)
                return p.continuation;
            if (p.on_done)
                std::exchange(p.on_done, nullptr)();
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
    void rethrow() const {
        if (error)
            std::rethrow_exception(error);
    }
};

template <class T> struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U> void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
    T take() {
        rethrow();
        return std::move(*value);
    }
};

template <> struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void take() const { rethrow(); }
};

} // namespace detail

template <class T> class [[nodiscard]] Task {
  public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) noexcept : h_(h) {}
    Task(Task&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    // Whether the task holds a coroutine (started or not).
    bool valid() const noexcept { return static_cast<bool>(h_); }
    // Whether it has run to its end (an empty task counts as done).
    bool done() const noexcept { return !h_ || h_.done(); }

    // Runs a task that nobody awaits until its first wait; on_done is called once it has ended
    // (it may already have, on return). An exception that ends it comes out of result().
    void start(std::function<void()> on_done = nullptr) {
        h_.promise().on_done = std::move(on_done);
        resume(h_);
    }
    // The outcome of a finished task.
    decltype(auto) result() { return h_.promise().take(); }

    // Destroys the coroutine where it stands: cancellation of an unfinished task.
    void reset() noexcept {
        if (h_)
            std::exchange(h_, {}).destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        h_.promise().continuation = awaiting;
        return h_;
    }
    T await_resume() { return h_.promise().take(); }

  private:
    Handle h_;
};

namespace detail {
template <class T> Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
} // namespace detail

// Something a coroutine waits for that finishes by a callback: start() begins it and returns what
// withdraws it when destroyed (or nothing). The callback may come at once, inside start(); then
// the coroutine does not suspend at all (how the fake clock of the tests completes waits).
//
//     Callback<Handle, bool> answer([&](auto done) { return ask(..., done); });
//     const bool yes = co_await answer;
//
// Name it before awaiting it: g++ 12 destroys a temporary made inside a co_await expression twice.
template <class Withdraw, class T = void> class Callback {
    struct Nothing {};
    using Value = std::conditional_t<std::is_void_v<T>, Nothing, T>;

  public:
    using Done =
        std::conditional_t<std::is_void_v<T>, std::function<void()>, std::function<void(Value)>>;
    using Start = std::function<Withdraw(Done)>;
    explicit Callback(Start start) : start_(std::move(start)) {}
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
    ~Callback() { *alive_ = false; }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h) {
        auto alive = alive_;
        const auto finish = [this, alive, h](Value value) {
            if (!*alive || value_)
                return;
            value_.emplace(std::move(value));
            if (!starting_)
                resume(h);
        };
        starting_ = true;
        if constexpr (std::is_void_v<T>)
            withdraw_ = start_([finish] { finish(Nothing{}); });
        else
            withdraw_ = start_(finish);
        starting_ = false;
        return !value_;
    }
    T await_resume() {
        if constexpr (!std::is_void_v<T>)
            return std::move(*value_);
    }

  private:
    Start start_;
    Withdraw withdraw_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool starting_ = false;
    std::optional<Value> value_;
};

} // namespace jkv
