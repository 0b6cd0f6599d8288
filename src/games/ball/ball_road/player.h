#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis::BallRoad {

class Explosion;

// The pair of balls. It rolls along its own negative x axis.
class Player : public Component, public ContactListener {
public:
    void OnStart() override { Time().SetScale(1); }
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    float moveForwardSpeed = 4;  // Road units a second.
    bool _isHit = false;         // During the grace time after an obstacle.
    Event<> bumped;

    // Scene data.
    Template _explosionPrefab;
    Handle<Object> _leftBall;
    Handle<Object> _rightBall;
    Handle<Explosion> expl1;
    Handle<Explosion> expl2;

private:
    void Bump(Object& obstacle);
    void SetHit(bool hit);
    void ReachFinish();
    void Crash();
};

// A right hit when it is caught. One that was missed goes once it is out of sight.
class Diamond : public Component, public ContactListener {
public:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Template _explosionPrefab;
    bool _isHit = false;
};

// Shows its first five children, the celebration, to a ball that has come the whole way.
class FinishLine : public Component, public ContactListener {
public:
    static constexpr int kCelebrations = 5;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace trellis::BallRoad
