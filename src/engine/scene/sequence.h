#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/handle.h"

// Sequences are coroutines that a component runs (Component::Run):
//
//     Sequence Lamp::Blink(float seconds) {
//         bulb->SetActive(true);
//         co_await Seconds(seconds);
//         co_await FadeOut();
//     }
//
// Take their arguments by value and write no coroutine lambdas that capture. Give an argument that
// owns memory a name before `co_await`: GCC 12 destroys some temporaries in that expression twice.
namespace trellis {

struct RunningSequence;

// What a sequence waits for. Only the end-of-frame and fixed-step waits can end in the frame in which
// they began.
struct Wait {
    enum class Kind { Scaled, Real, EndOfFrame, FixedStep };

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Begin(*waiter.promise().running, waiter, {});
    }
    void await_resume() const {}

    void Begin(RunningSequence& running, std::coroutine_handle<> waiter, std::function<bool()> until) const;

    Kind kind;
    float seconds;
};

inline Wait Seconds(float scaled) {
    return {Wait::Kind::Scaled, scaled};
}
inline Wait RealSeconds(float real) {
    return {Wait::Kind::Real, real};
}
inline Wait Milliseconds(int real) {
    return RealSeconds(static_cast<float>(real) / 1000);
}
inline Wait NextFrame() {
    return RealSeconds(0);
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep, 0};
}

// Goes on at once if the condition holds, and otherwise tests it once a frame.
template <class Condition>
class Until {
public:
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference, or only handles");

    explicit Until(Condition condition) : condition_(condition) {}

    bool await_ready() { return condition_(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        NextFrame().Begin(*waiter.promise().running, waiter, condition_);
    }
    void await_resume() const {}

private:
    Condition condition_;
};

namespace detail {

struct PromiseBase {
    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
        void await_resume() const noexcept {}

        std::coroutine_handle<> caller;
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {caller}; }
    void unhandled_exception() { failure = std::current_exception(); }
    void RethrowFailure() const {
        if (failure) std::rethrow_exception(failure);
    }

    RunningSequence* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    T TakeResult() {
        RethrowFailure();
        return std::move(*result);
    }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const {}
    void TakeResult() const { RethrowFailure(); }
};

}  // namespace detail

// A coroutine with a result. It does nothing until it is run or awaited; what it throws reaches the
// sequence that awaits it, or the log.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (coroutine_) coroutine_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        coroutine_.promise().running = caller.promise().running;
        coroutine_.promise().caller = caller;
        return coroutine_;
    }
    T await_resume() { return coroutine_.promise().TakeResult(); }

private:
    friend class Scheduler;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

using Sequence = Task<void>;

// Names a sequence that was started. Stopping one that has ended does nothing.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(Handle<RunningSequence> running) : running_(running) {}

    bool IsRunning() const;
    void Stop() const;

private:
    Handle<RunningSequence> running_;
};

}  // namespace trellis
