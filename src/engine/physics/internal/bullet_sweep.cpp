/*
 * Moves a body through the rest of a step without letting it pass through what it meets. SweepBody
 * repeats a cycle: find the first hard impact along the straight path, advance to it, exchange
 * impulses there and go on with the time left. Balls are swept at full size, so their bounces
 * happen at the surface; other bodies use a smaller core for each part. Gentle impacts are ignored
 * here and left to the solver.
 */
#include "engine/physics/internal/bullet_sweep.h"

#include "engine/physics/internal/bullet_collider.h"
#include "engine/physics/internal/bullet_math.h"

namespace trellis::physics {
namespace {

// Ends the cycle for a body caught between surfaces; whatever time is then left is not travelled.
constexpr int kMostImpactsInStep = 4;
// Other bodies than balls are swept as spheres of this share of each part's least half extent: well inside
// the part, so that they leave ordinary contacts to the solver and only stop tunnelling.
constexpr btScalar kCoreShare = 0.5;

// A null `other` means that nothing was hit, and fraction 1 then stands for the whole way.
struct Impact {
    // Of the way that was to be gone.
    btScalar fraction = 1;
    const BulletCollider* own = nullptr;
    const BulletCollider* other = nullptr;
    btRigidBody* otherBody = nullptr;
    btVector3 point{0, 0, 0};
    // Away from `other`.
    btVector3 normal{0, 0, 0};
};

// Keeps the first impact of one part that is too hard to leave to the next step's solver.
class ImpactFinder : public btCollisionWorld::ConvexResultCallback {
public:
    ImpactFinder(const btRigidBody& body, const BulletCollider& part, const Simulation& simulation,
                 Impact& impact)
        : body_(body), part_(part), simulation_(simulation), impact_(impact) {
        // Starts from the best impact of the parts swept before, so a later part counts only if it
        // hits earlier.
        m_closestHitFraction = impact.fraction;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Leaves out the body itself, filtered groups, and bodies joined by a constraint that
        // turns off their collisions.
        return other != &body_ && ConvexResultCallback::needsCollision(proxy) &&
               body_.checkCollideWith(other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool /*normalInWorldSpace*/) override {
        const btCollisionObject& object = *hit.m_hitCollisionObject;
        // The index names a triangle of a mesh or a child of a compound; simple shapes give no
        // info.
        const int part = hit.m_localShapeInfo ? hit.m_localShapeInfo->m_triangleIndex : 0;
        const BulletCollider& other = BulletCollider::Of(object, part);
        // Despite the names, Bullet's sweeps give this normal and the hit point in world space.
        const btVector3 normal = other.Smoothed(hit.m_hitNormalLocal, part);
        // Own spin is left out, since the sweep moves the core in a straight line. A ball falling
        // at 5 onto resting ground closes at 5 along the upward normal.
        const btVector3 closing = VelocityAt(object, hit.m_hitPointLocal) - body_.getLinearVelocity();
        if (closing.dot(normal) > kBounceThreshold && simulation_.LayersMeet(part_, other)) {
            auto* otherBody = const_cast<btRigidBody*>(btRigidBody::upcast(&object));
            impact_ = {hit.m_hitFraction, &part_, &other, otherBody, hit.m_hitPointLocal, normal};
            m_closestHitFraction = hit.m_hitFraction;
        }
        // After an ignored hit the fraction is unchanged, so the sweep goes on looking for others
        // behind it.
        return m_closestHitFraction;
    }

private:
    const btRigidBody& body_;
    const BulletCollider& part_;
    const Simulation& simulation_;
    Impact& impact_;
};

Impact FirstImpact(BulletBody& body, btScalar time, const btCollisionWorld& world,
                   const Simulation& simulation) {
    Impact impact;
    const btRigidBody& native = body.Native();
    // A slow body makes its whole move at once.
    if (native.getLinearVelocity().length() <= kBounceThreshold) return impact;
    const btVector3 travel = native.getLinearVelocity() * time;
    const auto& compound = static_cast<const btCompoundShape&>(*native.getCollisionShape());
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        btVector3 min, max;
        compound.getChildShape(i)->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) / 2;
        // The least half extent keeps the sphere within the part's bounds on every axis.
        const btSphereShape core(half[half.minAxis()] * (body.IsBall() ? 1 : kCoreShare));
        // A part that moves less than its core's radius cannot jump over anything. With a least
        // half extent of 0.2 the core is 0.1, so with 0.02 s left the sweep starts at a speed of
        // 5.
        if (!body.IsBall() && travel.length() < core.getRadius()) continue;
        // `min + half` is the middle of the part's bounds, which need not be its origin.
        const btVector3 from = native.getWorldTransform() * (compound.getChildTransform(i) * (min + half));
        ImpactFinder finder(native, static_cast<BulletCollider&>(*body.parts[i]), simulation, impact);
        world.convexSweepTest(&core, Translation(from), Translation(from + travel), finder);
    }
    return impact;
}

// The impulse along `direction` that changes the two bodies' relative speed at `point` by 1.
btScalar EffectiveMass(const btRigidBody& a, const btRigidBody& b, const btVector3& point,
                       const btVector3& direction) {
    btScalar yield = 0;
    for (const btRigidBody* body : {&a, &b}) {
        const btVector3 torque = (point - body->getCenterOfMassPosition()).cross(direction);
        // The factors take out frozen axes, and an immovable body adds nothing. A mass of 2 hit
        // through its centre against a wall gives 1 / 0.5 = 2.
        yield += body->getInvMass() * direction.dot(direction * body->getLinearFactor()) +
                 torque.dot(body->getInvInertiaTensorWorld() * torque * body->getAngularFactor());
    }
    // If neither body can yield, no impulse is applied.
    return yield > 0 ? 1 / yield : 0;
}

ContactPoint Bounce(btRigidBody& body, const Impact& impact) {
    btRigidBody& other = *impact.otherBody;
    const btVector3& point = impact.point;
    const btVector3& normal = impact.normal;
    const PhysicsMaterial& own = impact.own->collider.material;
    const PhysicsMaterial& theirs = impact.other->collider.material;
    const auto relativeVelocity = [&] { return VelocityAt(other, point) - VelocityAt(body, point); };
    const auto exchange = [&](const btVector3& impulse) {
        body.applyImpulse(impulse, point - body.getCenterOfMassPosition());
        other.applyImpulse(-impulse, point - other.getCenterOfMassPosition());
    };

    const btVector3 approach = relativeVelocity();
    // Closing at 5 with bounciness 0.5 and effective mass 2 gives 5 * 1.5 * 2 = 15. That changes
    // the speed of a mass of 2 by 7.5, from 5 inwards to 2.5 outwards.
    const btScalar push = std::max(approach.dot(normal), btScalar(0)) *
                          (1 + CombinedBounciness(own, theirs)) * EffectiveMass(body, other, point, normal);
    exchange(normal * push);

    // Measured again after the push, which can change the sideways speed by turning the bodies.
    const btVector3 slip = relativeVelocity() - normal * relativeVelocity().dot(normal);
    if (!slip.fuzzyZero()) {
        const btScalar grip = slip.length() * EffectiveMass(body, other, point, slip.normalized());
        // Friction at most stops the slip and never exceeds its share of the push: 15 at friction
        // 0.4 allows 6.
        exchange(slip.normalized() * std::min(grip, push * CombinedFriction(own, theirs)));
    }
    return {FromBullet(point), FromBullet(normal), FromBullet(approach), static_cast<float>(push)};
}

void Advance(BulletBody& body, btScalar time) {
    btRigidBody& native = body.Native();
    // Turns by the limited spin that AfterSolve will also store; the native velocity itself is not
    // changed.
    const Vec3 spin = body.Constrain({.spin = FromBullet(native.getAngularVelocity())}).spin;
    btTransform next;
    btTransformUtil::integrateTransform(native.getWorldTransform(), native.getLinearVelocity(),
                                        ToBullet(spin), time, next);
    native.proceedToTransform(next);
}

}  // namespace

btVector3 VelocityAt(const btCollisionObject& object, const btVector3& position) {
    // Every object in this world must be a btRigidBody, even a collider that stands alone; for
    // others the upcast gives null. A gliding collider's velocity counts this way too.
    const btRigidBody& body = *btRigidBody::upcast(&object);
    return body.getVelocityInLocalPoint(position - body.getCenterOfMassPosition());
}

void SweepBody(BulletBody& body, btScalar time, btCollisionWorld& world, Simulation& simulation) {
    for (int impacts = 0; impacts < kMostImpactsInStep; ++impacts) {
        const Impact impact = FirstImpact(body, time, world, simulation);
        // Comes before Bounce, which needs the body at the point of impact for its lever arms, and
        // uses up the old velocity first.
        Advance(body, time * impact.fraction);
        if (!impact.other) break;
        simulation.Report(*impact.own, *impact.other, Bounce(body.Native(), impact));
        // With 0.02 s and an impact at fraction 0.25, the body moves for 0.005 s, bounces, and has
        // 0.015 s left.
        time *= 1 - impact.fraction;
    }
    // The sweeps of other bodies find this one by its broadphase bounds.
    world.updateSingleAabb(&body.Native());
}

}  // namespace trellis::physics
