/*
 * Mirrors a Rigidbody in Bullet as a compound of its colliders' shapes. Rebuild lays out the
 * compound and puts the body in the world; Place refreshes mass, frozen axes and pose without a
 * rebuild. In each step BeforeSolve copies the component's velocities to Bullet, and AfterSolve
 * brings velocities and pose back. Bullet's origin is the centre of mass, so poses are shifted by
 * `center_` on the way in and back on the way out.
 */
#include "engine/physics/internal/bullet_body.h"

#include "engine/physics/internal/bullet_collider.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/physics_base.h"

namespace trellis::physics {
namespace {

const BulletCollider& AsBullet(const ColliderProxy* part) {
    return static_cast<const BulletCollider&>(*part);
}

// Weighs each part by its bounding box, and keeps only the diagonal of the tensor.
MassSpread SpreadOf(const std::vector<ColliderProxy*>& parts) {
    // Without parts the total weight would be zero and the divisions below would give NaN.
    if (parts.empty()) return {};
    btScalar total = 0;
    btVector3 moment(0, 0, 0), inertia(0, 0, 0);
    // For v = (x, y, z) this is (y² + z², x² + z², x² + y²), the inertia of a unit mass at v.
    const auto offAxis = [](const btVector3& v) { return btVector3(1, 1, 1) * v.length2() - v * v; };
    for (const ColliderProxy* part : parts) {
        const btCollisionShape& shape = AsBullet(part).Shape();
        const btTransform place = AsBullet(part).ShapeTransform(part->onCarrier);
        btVector3 min, max, own;
        shape.getAabb(btTransform::getIdentity(), min, max);
        // Inertia for mass 1. Bullet cannot do this for triangle meshes, so carried ones must
        // already be hulls.
        shape.calculateLocalInertia(1, own);
        const btVector3 size = max - min;
        const btVector3 center = place * ((min + max) / 2);
        const btMatrix3x3& turn = place.getBasis();
        const btScalar weight = size.x() * size.y() * size.z();
        total += weight;
        moment += center * weight;
        // The squared rows of the rotation give the diagonal of the turned tensor, and offAxis
        // moves it to the carrier's origin.
        inertia +=
            (own.dot3(turn[0] * turn[0], turn[1] * turn[1], turn[2] * turn[2]) + offAxis(center)) * weight;
    }
    // Moves the inertia from the origin to the common centre, still per unit of mass. Unit cubes
    // at x = 0 and x = 2 have their centre at 1; about y the mean is 1/6 + 2, less 1, which gives
    // 7/6.
    return {FromBullet(moment / total), FromBullet(inertia / total - offAxis(moment / total))};
}

}  // namespace

BulletBody::BulletBody(BodyBase& source, btDiscreteDynamicsWorld& world)
    : BodyProxy(source),
      rigidbody_(static_cast<Rigidbody&>(source)),
      world_(world),
      native_(0, nullptr, nullptr) {
    // BulletCollider::Of casts this pointer back, so it must be a BulletBody.
    native_.setUserPointer(this);
    native_.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

BulletBody::~BulletBody() {
    // Constraints refer to `native_` and must not stay in the world without it. Removal moves the
    // last constraint into the gap, so counting down skips none.
    for (int i = world_.getNumConstraints(); i-- > 0;) {
        btTypedConstraint* joint = world_.getConstraint(i);
        if (&joint->getRigidBodyA() == &native_ || &joint->getRigidBodyB() == &native_) {
            world_.removeConstraint(joint);
        }
    }
    Leave();
}

void BulletBody::Leave() {
    // The handle is null outside the world, so leaving twice, or without having entered, does
    // nothing.
    if (native_.getBroadphaseHandle()) world_.removeRigidBody(&native_);
}

void BulletBody::Rebuild() {
    // Leaves first, so that the world holds no pairs or bounds of the old compound when it is
    // replaced.
    Leave();
    spread = SpreadOf(parts);
    center_ = CenterOfMass();
    compound_ = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (const ColliderProxy* part : parts)
        compound_->addChildShape(ChildTransform(*part), &AsBullet(part).Shape());
    native_.setCollisionShape(compound_.get());
    // A ball is swept up to the surface; meeting it a little early would take speed from the bounce.
    native_.setContactProcessingThreshold(IsBall() ? 0 : BT_LARGE_FLOAT);
    // Must come before addRigidBody, which sorts bodies into static and moving by their mass.
    Place();
    if (kinematic) return;
    native_.forceActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(&native_, btBroadphaseProxy::DefaultFilter,
                        parts.empty() ? 0 : btBroadphaseProxy::AllFilter);
}

bool BulletBody::IsBall() const {
    return parts.size() == 1 && AsBullet(parts[0]).Shape().getShapeType() == SPHERE_SHAPE_PROXYTYPE;
}

btTransform BulletBody::ChildTransform(const ColliderProxy& part) const {
    return Translation(ToBullet(-center_)) * AsBullet(&part).ShapeTransform(part.onCarrier);
}

void BulletBody::MoveCenterOfMass() {
    center_ = CenterOfMass();
    for (std::size_t i = 0; i < parts.size(); ++i)
        compound_->updateChildTransform(i, ChildTransform(*parts[i]));
}

Vec3 BulletBody::Inertia() const {
    return rigidbody_.inertiaTensor.value_or(spread.inertia * Mass());
}

void BulletBody::Place() {
    if (center_ != CenterOfMass()) MoveCenterOfMass();
    // An infinite inertia about the frozen axes lets the solver converge where the factor alone would not.
    const bool turns = !kinematic && FreeAxes(body.freezeRotation) != Vec3();
    native_.setMassProps(kinematic ? 0 : Mass(), ToBullet(turns ? Inertia() : Vec3()));
    native_.setLinearFactor(ToBullet(FreeAxes(body.freezePosition)));
    native_.setAngularFactor(ToBullet(FreeAxes(body.freezeRotation)));
    // For a pose at x = 5 and a centre at 1, Bullet's origin is 6. A part at 3 is a child at 2, so
    // it still lies at 8.
    native_.setCenterOfMassTransform(ToBullet(pose) * Translation(ToBullet(center_)));
}

void BulletBody::BeforeSolve() {
    Place();
    const Vec3 gravity = rigidbody_.useGravity ? PhysicsBase::kGravity : Vec3();
    const Motion motion =
        kinematic ? Motion()
                  : Accelerate({rigidbody_.velocity, rigidbody_.angularVelocity}, gravity, Inertia());
    native_.setLinearVelocity(ToBullet(motion.velocity));
    native_.setAngularVelocity(ToBullet(motion.spin));
}

void BulletBody::AfterSolve() {
    if (kinematic) return;
    const Motion motion =
        Constrain({FromBullet(native_.getLinearVelocity()), FromBullet(native_.getAngularVelocity())});
    rigidbody_.velocity = motion.velocity;
    rigidbody_.angularVelocity = motion.spin;
    Arrive(FromBullet(native_.getWorldTransform() * Translation(ToBullet(-center_))));
}

}  // namespace trellis::physics
