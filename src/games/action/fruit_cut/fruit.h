#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis {
class ParticleSystem;
class Rigidbody;
}  // namespace trellis

namespace trellis::FruitCutter {

inline constexpr const char* kHandTag = "Hand";
inline constexpr const char* kFruitTag = "Fruit";
inline constexpr const char* kBombTag = "Bomb";
// For how long after its throw a hand passes through a fruit or a bomb.
inline constexpr int kGuardMs = 1000;

// One cutting hand. It measures how its object moved in the last physics step.
class Blade : public Component {
public:
    void OnFixedUpdate() override;
    void StartSlice();
    bool CanSlice() const { return std::abs(velocity) > minSliceVelocity; }

    float minSliceVelocity = 0.01F;
    bool slicing = false;
    Vec3 prevPos{0};
    Vec3 direction{0};
    float velocity = 0;
};

// What is thrown up for a hand to meet.
class Thrown : public Component, public ContactListener {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    bool isSliced = false;  // Also while it is fresh.

private:
    virtual void Touch(const Blade& blade) = 0;
};

class Fruit : public Thrown {
public:
    Event<> cut;

    Handle<Object> whole;
    Handle<Object> sliced;  // The halves, each with a body, meet along its x axis.
    Handle<Rigidbody> fruitRigidbody;
    Handle<ParticleSystem> juiceEffect;

private:
    void Touch(const Blade& blade) override;
};

class Bomb : public Thrown {
public:
    Template vfx;

private:
    void Touch(const Blade& blade) override;
};

// Lies below the play area and removes what falls into it. A whole fruit costs points.
class FruitDestroyTrigger : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    Event<Vec3> missed;
};

}  // namespace trellis::FruitCutter
