#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

namespace trellis::platform {

// The result of work that has none.
struct Done {};

// A result that another thread is still working on. The main thread asks for it once a frame, so that is
// where it arrives; dropping it drops the result.
template <class T>
class [[nodiscard]] Pending {
public:
    using Value = T;

    explicit Pending(std::function<std::optional<T>()> poll) : poll_(std::move(poll)) {}

    // Never waits. Gives the result once; throws what the work failed with.
    std::optional<T> Poll() { return poll_(); }

    // The Pending that `next` makes of this one's result, within the Poll that finds it.
    template <class Next, class Second = std::invoke_result_t<Next, T>>
    Second Then(Next next) const {
        return Second([first = *this, next, second = std::optional<Second>()]() mutable {
            if (!second) {
                if (std::optional<T> value = first.Poll()) second = next(std::move(*value));
            }
            return second ? second->Poll() : std::nullopt;
        });
    }

private:
    std::function<std::optional<T>()> poll_;
};

inline Pending<Done> AlreadyDone() {
    return Pending<Done>([] { return Done(); });
}

// The working side of a Pending, for any thread. Copies share one outcome, and the first one given stands.
template <class T>
class Promise {
public:
    void Resolve(T value) const {
        const std::lock_guard lock(state_->mutex);
        if (!state_->value && !state_->failure) state_->value = std::move(value);
    }

    template <class Error>
    void Reject(Error error) const {
        const std::lock_guard lock(state_->mutex);
        if (!state_->value && !state_->failure) state_->failure = [error] { throw error; };
    }

    Pending<T> Result() const {
        return Pending<T>([state = state_] {
            const std::lock_guard lock(state->mutex);
            if (state->failure) state->failure();
            return std::move(state->value);
        });
    }

private:
    struct State {
        std::mutex mutex;
        std::optional<T> value;
        std::function<void()> failure;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace trellis::platform
