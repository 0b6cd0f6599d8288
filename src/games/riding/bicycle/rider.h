#pragma once

#include "engine/animation/animator.h"
#include "games/riding/bicycle/bicycle_code.h"

namespace trellis::Bicycle {

// Turns its object, the crank, with the bike's speed, and sways the rider with each stroke.
class pedalControls : public Component {
public:
    void OnStart() override;
    void OnFixedUpdate() override;

    Handle<Object> pedalLeft;
    Handle<Object> pedalRight;  // Mounted facing backwards, so that both stay level.
    Handle<Object> CoM;
    Handle<Object> veloMan;
    float energy = 0;  // 0..10

private:
    void Turn(float kmh);

    Handle<controlHub> hub_;
    Handle<bicycle_code> bike_;
};

// Tells the rider's animator how to lean, where to look and when to put a foot down.
class biker_logic : public Component {
public:
    static constexpr int kReverseLayer = 2;
    static constexpr int kStandingLayer = 3;

    void OnStart() override;
    void OnUpdate() override;

    Handle<Animator> anim;
    // The animator's goals.
    IkGoal* leftFoot = nullptr;
    IkGoal* rightFoot = nullptr;
    Handle<Object> fakeCharPhysJoint;  // A sibling.

    Handle<Object> lookPoint;
    Handle<Object> camPoint;
    Handle<Object> poi01;  // Optional.
    float distanceToPoi = 0;

    float bikerLeanAngle = 0;
    float bikerMoveAlong = 0;

private:
    void Lean(float dt);
    void Look();
    void PlaceFeet();

    Handle<controlHub> hub_;
    Handle<bicycle_code> bike_;
};

}  // namespace trellis::Bicycle
