#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/proxies.h"

namespace trellis::physics {

class BulletCollider : public ColliderProxy {
public:
    BulletCollider(ColliderBase& source, btCollisionWorld& world);
    ~BulletCollider() override;

    // The collider that is child `part` of a Bullet object, or the object itself.
    static const BulletCollider& Of(const btCollisionObject& object, int part);

    void Rebuild() override;
    void Follow() override;
    void Glide(const Pose& from, const Motion& motion) override;
    Bounds WorldBounds() const override;
    bool Overlaps(const ColliderProxy& other) const override;
    bool IsWithin(Vec3 center, float radius) const override;
    std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length) const override;

    btCollisionShape& Shape() const { return *shape_; }
    // Where the shape lies when the collider's object is at `origin`.
    btTransform ShapeTransform(const Pose& origin) const;
    // `normal`, or that of the face (of a mesh: of triangle `part`) if it is nearly that. Without this, what
    // rolls over a seam of flat ground strikes the edge of the next piece.
    btVector3 Smoothed(const btVector3& normal, int part) const;

private:
    void Leave();
    bool Touches(btCollisionObject& other) const;

    btCollisionWorld& world_;
    std::unique_ptr<btCollisionShape> shape_;
    Vec3 offset_;
    // In the world while the collider stands alone; otherwise it only serves overlap tests.
    mutable btRigidBody native_;
};

}  // namespace trellis::physics
