#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/contact.h"
#include "engine/physics/material.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace trellis::CarRace {

// A pad that boosts the car whose tyre touches it.
class speedboost : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    Handle<Object> fireTrailL;
    Handle<Object> fireTrailR;
};

// Spreads, makes tyres lay trails, and after five seconds goes as soon as nobody sees it.
class puddle : public Component, public ContactListener {
public:
    void startCleanup() { cleanup = true; }

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Material tireTrailMat;
    bool cleanup = false;
    // With the place of the tyre.
    Event<Vec3> splashed;
};

// A prop that bursts, once, into its children when anything touches it. Each child carries a mesh.
class exploder : public Component, public ContactListener {
public:
    // Bursts away from the point midway to `other`.
    void Burst(const Object& other);
    void startCleanup() { cleanup = true; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    PhysicsMaterial physicsMat;
    float debrisForce = 1;  // 1 throws a piece at up to 40 units a second.
    float debrisForceRadius = 3;
    Template particlesEmitter;
    Vec3 particleEmitterOffset{0, 1, 0};
    float waitBeforeCleanup = 5;
    bool deleteOutOfViewDebris = true;
    bool shrinkDebris = true;
    bool shrinkWhileMoving = false;

    std::vector<Handle<Object>> debrisList;
    bool hit = false;
    bool cleanup = false;

private:
    // Tells whether the piece is done with.
    bool CleanUp(Object& piece) const;

    Handle<Object> effect_;
};

// A whole prop that costs no bodies until it is touched, and then gives way to a bursting copy.
class swapToExploder : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override;

    Template exploderObj;
};

}  // namespace trellis::CarRace
