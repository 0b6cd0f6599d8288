/*
 * Runs a fixed step of Box2D and turns its contact callbacks into the engine's reports. Solve
 * hands the bodies to Box2D, steps the world and reads them back. Within the step, PreSolve sets
 * each contact's rules and notes its approach; PostSolve adds the impulse to that note and reports
 * it.
 */
#include "engine/physics/internal/box2d_simulation.h"

#include <numeric>

#include "engine/physics/internal/box2d_proxies.h"

namespace trellis::physics {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// The cast is unchecked: a fixture's user data must hold the address of the ColliderProxy base
// itself.
const ColliderProxy& ProxyOf(b2Fixture* fixture) {
    return *reinterpret_cast<const ColliderProxy*>(fixture->GetUserData().pointer);
}

}  // namespace

Box2dSimulation::Box2dSimulation() {
    // Box2D does not call PreSolve for contacts between sleeping bodies, so resting contacts would
    // go unreported.
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
}

std::unique_ptr<ColliderProxy> Box2dSimulation::MakeProxy(ColliderBase& collider) {
    return std::make_unique<Box2dCollider>(collider, world);
}

std::unique_ptr<BodyProxy> Box2dSimulation::MakeProxy(BodyBase& body) {
    return std::make_unique<Box2dBody>(body, world);
}

void Box2dSimulation::Solve() {
    for (const auto& body : Bodies()) static_cast<Box2dBody&>(*body).BeforeSolve();
    // The keys are contact pointers, which Box2D can reuse for other contacts once these are
    // destroyed.
    approaches_.clear();
    world.Step(Clock::kFixedStep, kVelocityIterations, kPositionIterations);
    for (const auto& body : Bodies()) static_cast<Box2dBody&>(*body).AfterSolve();
}

void Box2dSimulation::Deliver(Object& receiver, const ContactEvent& event) {
    TellListeners<ContactListener2D>(receiver, event);
}

void Box2dSimulation::PreSolve(b2Contact* contact, const b2Manifold*) {
    const ColliderProxy& a = ProxyOf(contact->GetFixtureA());
    const ColliderProxy& b = ProxyOf(contact->GetFixtureB());
    // Box2D enables the contact again at its next update, so this is decided anew each time. A
    // disabled contact is not solved and gets no PostSolve.
    contact->SetEnabled(LayersMeet(a, b));
    contact->SetFriction(CombinedFriction(a.collider.material, b.collider.material));
    contact->SetRestitution(CombinedBounciness(a.collider.material, b.collider.material));
    contact->SetRestitutionThreshold(kBounceThreshold);

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Vec2 point = manifold.points[0];
    const b2Vec2 approach = contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                            contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point);
    // Box2D's normal points from A to B and is turned to point at A. For A falling at 3 onto
    // resting ground B, both normal and approach point up, so their dot product is 3: positive
    // means closing.
    approaches_[contact] = {FromBox2d(point), -FromBox2d(manifold.normal), FromBox2d(approach)};
}

void Box2dSimulation::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    ContactPoint point = approaches_[contact];
    // A box landing flat has two points; impulses of 1.5 each are reported as 3.
    point.impulse = std::accumulate(impulse->normalImpulses, impulse->normalImpulses + impulse->count, 0.F);
    Report(ProxyOf(contact->GetFixtureA()), ProxyOf(contact->GetFixtureB()), point);
}

}  // namespace trellis::physics
