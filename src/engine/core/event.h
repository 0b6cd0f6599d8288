#pragma once

#include <functional>
#include <vector>

#include "engine/core/handle.h"

namespace trellis {

// Calls its listeners in the order in which they connected. A listener lasts as long as its owner,
// usually the component that it captures.
template <class... Args>
class Event {
public:
    void Connect(const Trackable& owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const Listener& old) { return !old.owner; });
        listeners_.push_back({owner, std::move(listener)});
    }

    void Disconnect(const Trackable& owner) {
        std::erase_if(listeners_, [&](const Listener& old) { return old.owner.Get() == &owner; });
    }

    void Raise(Args... args) const {
        // A copy, since listeners may connect and disconnect.
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.owner) listener.call(args...);
        }
    }

private:
    struct Listener {
        Handle<const Trackable> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Listener> listeners_;
};

}  // namespace trellis
