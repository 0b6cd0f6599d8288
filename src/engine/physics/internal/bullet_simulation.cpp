/*
 * Connects the engine's simulation to Bullet: it makes the proxies, runs the step and hands out
 * native bodies for joints. Velocities flow from the components into Bullet, through wheels and
 * solver, and back to the components.
 */
#include "engine/physics/internal/bullet_simulation.h"

#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet_body.h"
#include "engine/physics/internal/bullet_collider.h"
#include "engine/physics/internal/bullet_wheels.h"

namespace trellis::physics {
namespace {

// Bullet's default pools take megabytes; beyond these it allocates.
constexpr int kPooledPairs = 512;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return info;
}

}  // namespace

// This base is built before Simulation, so `simulation` may only be stored here, not used.
BulletParts::BulletParts(Simulation& simulation)
    : configuration(SmallPools()),
      dispatcher(&configuration),
      world(simulation, dispatcher, broadphase, configuration) {}

btRigidBody* BulletSimulation::NativeBody(const Rigidbody& body) {
    Sync();
    auto* proxy = static_cast<BulletBody*>(NearestBody(body.object));
    // The nearest body may be another component's, which must not be passed off as this one.
    if (!proxy || &proxy->body != &body) return nullptr;
    // Joints are laid out from the native pose, so it has to be current between steps too.
    proxy->Place();
    return &proxy->Native();
}

std::unique_ptr<ColliderProxy> BulletSimulation::MakeProxy(ColliderBase& collider) {
    return std::make_unique<BulletCollider>(collider, world);
}

std::unique_ptr<BodyProxy> BulletSimulation::MakeProxy(BodyBase& body) {
    return std::make_unique<BulletBody>(body, world);
}

void BulletSimulation::Solve() {
    for (const auto& body : Bodies()) static_cast<BulletBody&>(*body).BeforeSolve();
    // A loop of its own, so that every body already has this step's velocities. BeforeSolve would
    // overwrite whatever was set on the native body earlier.
    for (const auto& body : Bodies()) SolveWheels(static_cast<BulletBody&>(*body), *this);
    world.Step();
    for (const auto& body : Bodies()) static_cast<BulletBody&>(*body).AfterSolve();
}

void BulletSimulation::Deliver(Object& receiver, const ContactEvent& event) {
    TellListeners<ContactListener>(receiver, event);
}

}  // namespace trellis::physics
