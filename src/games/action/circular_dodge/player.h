#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace trellis {
class ParticleSystem;
}

namespace trellis::CircularDodge {

class GameController_CircularDodge;
class ScaleLerper;
class SpawnGems;

inline constexpr float kTurnDegrees = 72;

// The shape that turns about its centre. Its first child is the part that strikes.
class PlayerManager : public Component, public ContactListener2D {
public:
    static inline Handle<PlayerManager> ins;

    static bool CanTurn();

    void OnCreate() override { ins = this; }
    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision2D& collision) override;
    void OnTriggerEnter(Collider2D& other) override;

    // Left is clockwise.
    void RotateLeft() { Turn(-kTurnDegrees); }
    void RotateRight() { Turn(kTurnDegrees); }

    Event<> turned;
    // With where it happened.
    Event<Vec3> struck;
    Event<Vec3> collected;

    Handle<Object> crashParticle;
    Handle<ScaleLerper> scaleLerper;
    // Of the parent, while a touch is held and after it.
    Vec3 downScale{1}, upScale{1};
    Handle<ParticleSystem> gemCollectEffect;
    Handle<SpawnGems> _gemSpawner;
    Handle<GameController_CircularDodge> _UIController;
    bool scoreCounted = false;

private:
    void Turn(float degrees);
    void ScaleParent(Vec3 to);
    void PassGate();
    void Collect(Object& gem);
};

// Ends the run when the player runs into its object.
class HitDetection : public Component, public ContactListener2D {
public:
    void OnCollisionEnter(const Collision2D& collision) override;

    Handle<Object> crashParticle;
    Handle<GameController_CircularDodge> _UIController;
};

// Turns the shape to the stop that the player leans towards: upright is the top, a lean the next stop on
// that side, and a deep lean the one below.
class LeanSteering : public Component {
public:
    // Degrees of the shoulders.
    static constexpr float kLean = 9;
    static constexpr float kDeepLean = 28;

    void OnUpdate() override;

    // Smoothed, and positive to the right.
    float Lean() const { return lean_; }

private:
    int WantedStop() const;

    float lean_ = 0;
    int wanted_ = 0;  // -2..2, clockwise from the top.
    // Once it is there, the keys and touches may take the shape elsewhere.
    bool arrived_ = true;
    float sinceTurn_ = 0;
};

}  // namespace trellis::CircularDodge
