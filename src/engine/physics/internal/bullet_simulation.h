#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/simulation.h"
#include "engine/physics/rigidbody.h"

namespace trellis::physics {

// Bullet's world with the engine's own stepping: gravity, forces and drag are already in the velocities
// when a step begins, materials and layers are per collider, and fast bodies are swept.
class BulletWorld : public btDiscreteDynamicsWorld {
public:
    BulletWorld(Simulation& simulation, btDispatcher& dispatcher, btBroadphaseInterface& broadphase,
                btCollisionConfiguration& configuration);

    void Step();

private:
    void predictUnconstraintMotion(btScalar) override {}
    void createPredictiveContacts(btScalar) override {}
    void updateActivationState(btScalar) override {}
    void solveConstraints(btContactSolverInfo& info) override;
    void integrateTransforms(btScalar step) override;

    void PrepareContacts(btPersistentManifold& manifold);
    void ReportContacts(const btPersistentManifold& manifold, const btVector3*& approach);

    Simulation& simulation_;
    // The relative velocity at each contact point before solving.
    std::vector<btVector3> approaches_;
};

// Everything that Bullet's world is made of. A base class of the simulation, so that it outlives the proxies.
struct BulletParts {
    explicit BulletParts(Simulation& simulation);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    BulletWorld world;
};

class BulletSimulation : private BulletParts, public Simulation {
public:
    BulletSimulation() : BulletParts(static_cast<Simulation&>(*this)) {}

    // For joints and wheels: constraints and actions added here run in every step.
    btDiscreteDynamicsWorld& Dynamics() { return world; }
    // The solver's side of a body, or null while the body takes no part. It lasts until the body is disabled,
    // which drops the constraints on it. Its origin is the centre of mass. The component's fields overwrite
    // its velocities when a step begins.
    btRigidBody* NativeBody(const Rigidbody& body);

private:
    std::unique_ptr<ColliderProxy> MakeProxy(ColliderBase& collider) override;
    std::unique_ptr<BodyProxy> MakeProxy(BodyBase& body) override;
    void Solve() override;
    void Deliver(Object& receiver, const ContactEvent& event) override;
};

}  // namespace trellis::physics
