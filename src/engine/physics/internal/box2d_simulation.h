#pragma once

#include <box2d/box2d.h>

#include "engine/physics/internal/simulation.h"

namespace trellis::physics {

// A base class of the simulation, so that it outlives the proxies.
struct Box2dParts {
    b2World world{{0, 0}};
};

class Box2dSimulation : private Box2dParts, public Simulation, private b2ContactListener {
public:
    Box2dSimulation();

private:
    std::unique_ptr<ColliderProxy> MakeProxy(ColliderBase& collider) override;
    std::unique_ptr<BodyProxy> MakeProxy(BodyBase& body) override;
    void Solve() override;
    void Deliver(Object& receiver, const ContactEvent& event) override;

    void PreSolve(b2Contact* contact, const b2Manifold* before) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // This step's contacts as they were before solving.
    std::unordered_map<const b2Contact*, ContactPoint> approaches_;
};

}  // namespace trellis::physics
