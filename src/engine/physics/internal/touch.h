#pragma once

#include <utility>

#include "engine/physics/contact.h"
#include "engine/physics/internal/proxies.h"
#include "engine/scene/guarded.h"

namespace trellis::physics {

// A solid contact as its first collider sees it; see BasicCollision.
struct ContactPoint {
    Vec3 point;
    Vec3 normal;
    Vec3 relativeVelocity;
    float impulse = 0;
    // Close but apart: this keeps a touch going and begins none.
    bool nearMiss = false;

    ContactPoint Reversed() const { return {point, -normal, -relativeVelocity, impulse, nearMiss}; }
};

// Two colliders that meet in a step, the one with the lower id first.
struct Touch {
    std::pair<std::uint64_t, std::uint64_t> ids;
    Handle<ColliderBase> first;
    Handle<ColliderBase> second;
    bool trigger = false;
    ContactPoint contact;
};

enum class TouchPhase { Enter, Stay, Exit };

// One side's view of a touch.
struct ContactEvent {
    ColliderBase& own;
    ColliderBase& other;
    bool trigger;
    TouchPhase phase;
    ContactPoint contact;
};

template <class ColliderType, class Vector>
void Tell(BasicContactListener<ColliderType, Vector>& listener, const ContactEvent& event) {
    auto& other = static_cast<ColliderType&>(event.other);
    const ContactPoint& at = event.contact;
    const BasicCollision<ColliderType, Vector> collision{other,
                                                         static_cast<ColliderType&>(event.own),
                                                         at.point,
                                                         at.normal,
                                                         at.relativeVelocity,
                                                         at.normal * at.impulse};
    switch (event.phase) {
        case TouchPhase::Enter:
            return event.trigger ? listener.OnTriggerEnter(other) : listener.OnCollisionEnter(collision);
        case TouchPhase::Stay:
            return event.trigger ? listener.OnTriggerStay(other) : listener.OnCollisionStay(collision);
        case TouchPhase::Exit:
            return event.trigger ? listener.OnTriggerExit(other) : listener.OnCollisionExit(collision);
    }
}

// Tells the listeners on `receiver` for as long as it stays active.
template <class Listener>
void TellListeners(Object& receiver, const ContactEvent& event) {
    // By index: the list grows when a listener adds components.
    for (std::size_t i = 0, count = receiver.Components().size(); i < count && receiver.IsActiveInHierarchy();
         ++i) {
        auto* listener = dynamic_cast<Listener*>(receiver.Components()[i].get());
        if (listener) Guarded(receiver, [&] { Tell(*listener, event); });
    }
}

}  // namespace trellis::physics
