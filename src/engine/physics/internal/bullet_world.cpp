/*
 * Runs Bullet one fixed step at a time and steps in around its solver. Before solving, contacts
 * get their normals, friction and bounciness, and those between layers that do not meet are
 * removed. After solving, the remaining contacts are reported with the velocities at which they
 * approached, and bodies are moved by sweeps in place of Bullet's own integration. Both contact
 * passes must walk manifolds and points in the same order, because position in the list is all
 * that links a stored velocity to its contact.
 */
#include "engine/physics/internal/bullet_body.h"
#include "engine/physics/internal/bullet_collider.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/bullet_simulation.h"
#include "engine/physics/internal/bullet_sweep.h"

namespace trellis::physics {
namespace {

// A resting contact jitters within this gap without ending.
constexpr btScalar kTouchGap = 0.01;

std::pair<const BulletCollider&, const BulletCollider&> Colliders(const btPersistentManifold& manifold,
                                                                  const btManifoldPoint& point) {
    return {BulletCollider::Of(*manifold.getBody0(), point.m_index0),
            BulletCollider::Of(*manifold.getBody1(), point.m_index1)};
}

}  // namespace

BulletWorld::BulletWorld(Simulation& simulation, btDispatcher& dispatcher, btBroadphaseInterface& broadphase,
                         btCollisionConfiguration& configuration)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, nullptr, &configuration), simulation_(simulation) {
    // Bullet now refreshes the bounds of active objects only, so moving an inactive one calls for
    // an explicit update.
    setForceUpdateAllAabbs(false);
    getDispatchInfo().m_useContinuous = false;
    btContactSolverInfo& info = getSolverInfo();
    info.m_restitutionVelocityThreshold = kBounceThreshold;
    // Overlaps are undone by moving bodies, never by speeding them up.
    info.m_splitImpulsePenetrationThreshold = 0;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void BulletWorld::Step() {
    // This skips the time keeping of stepSimulation and also its clearing of forces, so the forces
    // are cleared here; otherwise they would act again in the next step.
    internalSingleStepSimulation(Clock::kFixedStep);
    clearForces();
}

void BulletWorld::solveConstraints(btContactSolverInfo& info) {
    btDispatcher& pairs = *getDispatcher();
    approaches_.clear();
    for (int i = 0; i < pairs.getNumManifolds(); ++i) PrepareContacts(*pairs.getManifoldByIndexInternal(i));
    btDiscreteDynamicsWorld::solveConstraints(info);
    // Advances through the whole list across the calls below, as ReportContacts takes it by
    // reference.
    const btVector3* approach = approaches_.data();
    for (int i = 0; i < pairs.getNumManifolds(); ++i)
        ReportContacts(*pairs.getManifoldByIndexInternal(i), approach);
}

void BulletWorld::PrepareContacts(btPersistentManifold& manifold) {
    // Backwards, because removing a point moves the last one into its place, and that one has
    // already been handled.
    for (int i = manifold.getNumContacts(); i-- > 0;) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const auto [a, b] = Colliders(manifold, point);
        point.m_normalWorldOnB =
            a.Smoothed(b.Smoothed(point.m_normalWorldOnB, point.m_index1), point.m_index0);
        point.m_combinedFriction = CombinedFriction(a.collider.material, b.collider.material);
        point.m_combinedRestitution = CombinedBounciness(a.collider.material, b.collider.material);
        // The solver passes over points this far apart, and an impulse left from an earlier step
        // would be reported as a push.
        if (point.getDistance() > manifold.getContactProcessingThreshold()) point.m_appliedImpulse = 0;
        if (!simulation_.LayersMeet(a, b)) manifold.removeContactPoint(i);
    }
    // A separate loop, since removals above change the order of the points. Body 0 falling at 5
    // onto a resting body 1 gives an upward 5.
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btVector3& at = manifold.getContactPoint(i).getPositionWorldOnB();
        approaches_.push_back(VelocityAt(*manifold.getBody1(), at) - VelocityAt(*manifold.getBody0(), at));
    }
}

void BulletWorld::ReportContacts(const btPersistentManifold& manifold, const btVector3*& approach) {
    for (int i = 0; i < manifold.getNumContacts(); ++i, ++approach) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const bool pushed = point.getAppliedImpulse() > 0;
        // Skipping a point still advances the approach, which keeps the two in step. A gap of
        // 0.005 without a push is reported as a near miss, one of 0.02 not at all.
        if (!pushed && point.getDistance() > kTouchGap) continue;
        const auto [a, b] = Colliders(manifold, point);
        simulation_.Report(a, b,
                           {.point = FromBullet(point.getPositionWorldOnB()),
                            .normal = FromBullet(point.m_normalWorldOnB),
                            .relativeVelocity = FromBullet(*approach),
                            .impulse = static_cast<float>(point.getAppliedImpulse()),
                            .nearMiss = !pushed && point.getDistance() > 0});
    }
}

void BulletWorld::integrateTransforms(btScalar step) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        // Relies on each body in this list having its BulletBody as user pointer.
        SweepBody(*static_cast<BulletBody*>(m_nonStaticRigidBodies[i]->getUserPointer()), step, *this,
                  simulation_);
    }
}

}  // namespace trellis::physics
