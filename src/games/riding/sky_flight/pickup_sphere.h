#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis {
class SpriteRenderer;
}

namespace trellis::SkyFlight {

// A ring to fly through. The higher the level, the further aside it lies and the more it drifts.
class PickupSphere : public Component, public ContactListener {
public:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void DestroyNow();
    bool IsDestroyed() const { return _isDestroyed; }

    // With true if the bird flew through it.
    Event<bool> vanished;

    Handle<Object> ring1, ring2, sphere;
    Handle<SpriteRenderer> dottedRing;
    float ringRotationSpeed = 150;
    bool canMove = false;
    float startX = 0;
    float moveRange = 0;
    float moveSpeed = 0;

private:
    void SetX(float x);

    bool _activated = false;
    bool _isDestroyed = false;
};

// On a child of a ring: the zone that a bird enters when it has missed the ring.
class PickupDestroyTrigger : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace trellis::SkyFlight
