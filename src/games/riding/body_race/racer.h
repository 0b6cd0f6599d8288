#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis {
class Animator;
class ParticleSystem;
}  // namespace trellis

namespace trellis::BodyRace {

// The racer. Its speeds are in units for each sixtieth of a scaled second.
class playersController : public Component {
public:
    static constexpr float kTopSpeed = 0.25F;
    // Body-point units that the feet move for one unit across the road.
    static constexpr float kFeetPerUnit = 75;

    void OnUpdate() override;
    void StartRun();

    float _startX = 0;
    float _posX = 0;
    float _newPosX = 0;
    float speedForward = 0;
    float moveSpeed = 0;
    bool gamerun = false;

    // Scene data.
    Handle<Animator> anim;
    Handle<Object> lFoot;
    Handle<Object> rFoor;

private:
    float FeetX() const;
    void Accelerate(float frames);
    void Steer(float frames);
    void Animate();
};

// Eats the foods that the racer runs into.
class fatfitCtr : public Component, public ContactListener {
public:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    // With true for a healthy food.
    Event<bool> ate;

    std::vector<Handle<ParticleSystem>> eff;
};

// Trails the racer at the distance that it had at the start.
class camFollow : public Component {
public:
    void OnStart() override;
    void OnLateUpdate() override;

    float speed = 0;

private:
    Handle<Object> racer_;
    Vec3 offset_{0};
};

}  // namespace trellis::BodyRace
