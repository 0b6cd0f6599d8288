/*
 * Represents one collider in Bullet, both as a shape for a body's compound and as an object of its
 * own. Rebuild makes the shape, and only a collider that stands alone enters the world; Follow and
 * Glide then give it pose and velocity. Overlap and ray queries test the shape directly, so they
 * also work for carried colliders, provided Follow has kept `native_` in place.
 */
#include "engine/physics/internal/bullet_collider.h"

#include "engine/physics/internal/bullet_body.h"
#include "engine/physics/internal/bullet_math.h"
#include "engine/physics/internal/bullet_shapes.h"

namespace trellis::physics {
namespace {

// The cosine of 30 degrees.
constexpr btScalar kSeamCosine = 0.866;

// Corners are scaled before the cross product, so uneven scales tilt the normal correctly. A
// triangle without area gives the x axis instead of NaN.
btVector3 TriangleNormal(const TriangleShape& mesh, int triangle, Vec3 scale) {
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[3 * triangle + i]] * scale; };
    return ToBullet(glm::cross(corner(1) - corner(0), corner(2) - corner(0))).safeNormalize();
}

struct OverlapTest : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet may also report points that are still apart; a distance of zero, mere touching,
        // counts as overlap.
        overlaps |= point.getDistance() <= 0;
        return 0;
    }

    bool overlaps = false;
};

}  // namespace

BulletCollider::BulletCollider(ColliderBase& source, btCollisionWorld& world)
    : ColliderProxy(source), world_(world), native_(0, nullptr, nullptr) {
    // The solver heeds the velocity of kinematic objects only, and the world passes over sleeping ones.
    native_.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    native_.forceActivationState(ISLAND_SLEEPING);
    native_.setUserPointer(this);
}

BulletCollider::~BulletCollider() {
    Leave();
}

const BulletCollider& BulletCollider::Of(const btCollisionObject& object, int part) {
    // Only bodies use compounds, so the shape tells which class the user pointer holds.
    if (!object.getCollisionShape()->isCompound())
        return *static_cast<BulletCollider*>(object.getUserPointer());
    const auto& parts = static_cast<BulletBody*>(object.getUserPointer())->parts;
    // The index may be out of range, such as -1 for no index, which gives the first part. The body
    // must have at least one part.
    return static_cast<BulletCollider&>(*parts[std::clamp<int>(part, 0, parts.size() - 1)]);
}

void BulletCollider::Leave() {
    // The object entered as a plain collision object. The qualified call passes by the dynamics
    // world's override, which would remove it as a rigid body.
    if (native_.getBroadphaseHandle()) world_.btCollisionWorld::removeCollisionObject(&native_);
}

void BulletCollider::Rebuild() {
    Leave();
    // This frees the old shape, so a compound that still refers to it must be rebuilt before it is
    // used again.
    shape_ = MakeBulletShape(static_cast<Collider&>(collider).GetShape(), scale, carrier != nullptr);
    offset_ = ScaledCenter();
    native_.setCollisionShape(shape_.get());
    // Needs the new `offset_`, and comes before the object is added so that its first bounds are
    // right.
    Follow();
    if (!StandsAlone()) return;
    constexpr int kGroup = btBroadphaseProxy::StaticFilter;
    // The mask leaves out the object's own group, so colliders that stand alone never pair with
    // each other.
    world_.addCollisionObject(&native_, kGroup, btBroadphaseProxy::AllFilter ^ kGroup);
}

void BulletCollider::Follow() {
    native_.setWorldTransform(ShapeTransform(pose));
    // Outside the world there is no broadphase entry to update.
    if (native_.getBroadphaseHandle()) world_.updateSingleAabb(&native_);
}

void BulletCollider::Glide(const Pose&, const Motion& motion) {
    // The shape's origin circles the object's: a spin of 2 about z with an offset of 3 along x
    // adds 6 along y.
    native_.setLinearVelocity(ToBullet(motion.velocity + glm::cross(motion.spin, pose.rotation * offset_)));
    native_.setAngularVelocity(ToBullet(motion.spin));
}

btTransform BulletCollider::ShapeTransform(const Pose& origin) const {
    return ToBullet(origin) * Translation(ToBullet(offset_));
}

btVector3 BulletCollider::Smoothed(const btVector3& normal, int part) const {
    if (carrier) return normal;
    const btMatrix3x3& turn = native_.getWorldTransform().getBasis();
    const Collider::Shape& shape = static_cast<Collider&>(collider).GetShape();
    btVector3 face = normal;
    // `normal * turn` takes the normal into the box's own space, and the matching column is that
    // face's axis in the world. For other shapes `face` stays the normal itself.
    if (std::holds_alternative<BoxShape>(shape)) face = turn.getColumn((normal * turn).closestAxis());
    if (const auto* mesh = std::get_if<TriangleShape>(&shape))
        face = turn * TriangleNormal(*mesh, part, scale);
    const btScalar cosine = face.dot(normal);
    // The sign undoes an axis or winding that points the other way. On an unturned box (0.3,
    // 0.954, 0) becomes (0, 1, 0), while (0.6, 0.8, 0) has a cosine of 0.8 and stays.
    return std::abs(cosine) < kSeamCosine ? normal : face * std::copysign(1.0, cosine);
}

Bounds BulletCollider::WorldBounds() const {
    btVector3 min, max;
    shape_->getAabb(native_.getWorldTransform(), min, max);
    return {FromBullet(min), FromBullet(max)};
}

bool BulletCollider::Touches(btCollisionObject& other) const {
    OverlapTest test;
    world_.contactPairTest(&native_, &other, test);
    return test.overlaps;
}

bool BulletCollider::Overlaps(const ColliderProxy& other) const {
    return Touches(static_cast<const BulletCollider&>(other).native_);
}

bool BulletCollider::IsWithin(Vec3 center, float radius) const {
    btSphereShape sphere(std::max(radius, kLeastExtent));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(Translation(ToBullet(center)));
    return Touches(probe);
}

std::optional<RayHit> BulletCollider::CastRay(Vec3 origin, Vec3 direction, float length) const {
    const btVector3 from = ToBullet(origin);
    const btVector3 to = from + ToBullet(direction) * length;
    btCollisionWorld::ClosestRayResultCallback ray(from, to);
    btCollisionWorld::rayTestSingle(Translation(from), Translation(to), &native_, shape_.get(),
                                    native_.getWorldTransform(), ray);
    // A ray that starts on or in the shape can give fraction 0, which counts as no hit. The
    // distance below is true only for a `direction` of length 1: fraction 0.25 of length 8 is 2.
    if (!ray.hasHit() || ray.m_closestHitFraction <= 0) return std::nullopt;
    return RayHit{&collider, FromBullet(ray.m_hitPointWorld), FromBullet(ray.m_hitNormalWorld.normalized()),
                  static_cast<float>(ray.m_closestHitFraction * length)};
}

}  // namespace trellis::physics
