#pragma once

#include "engine/scene/sequence.h"
#include "platform/net/pending.h"

namespace trellis {

// Goes on in the first frame that finds the result, or throws its failure.
template <class T>
Task<T> Await(platform::Pending<T> pending) {
    for (;;) {
        std::optional<T> result = pending.Poll();
        if (result) co_return std::move(*result);
        co_await NextFrame();
    }
}

}  // namespace trellis
