#pragma once

#include <exception>

#include "engine/scene/sequence.h"
#include "platform/net/pending.h"

namespace trellis {

// Goes on in the first frame that finds the result, or throws its failure. The first look starts the work,
// and what it finds waits for the next frame all the same: however fast an answer comes, it never reaches
// the caller inside the call that asked for it.
template <class T>
Task<T> Await(platform::Pending<T> pending) {
    std::optional<T> result;
    std::exception_ptr failure;
    try {
        result = pending.Poll();
    } catch (...) {
        failure = std::current_exception();
    }
    co_await NextFrame();
    if (failure) std::rethrow_exception(failure);
    while (!result) {
        result = pending.Poll();
        if (!result) co_await NextFrame();
    }
    co_return std::move(*result);
}

}  // namespace trellis
