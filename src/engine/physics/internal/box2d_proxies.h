/*
 * Declares the Box2D side of colliders and bodies, each tied by reference to a shared b2World that
 * must outlive it. A collider keeps its own shapes and a transform for them, and can lend fixtures
 * to a body. The simulation calls a body's BeforeSolve ahead of the world's step and AfterSolve
 * behind it.
 */
#pragma once

#include "engine/physics/internal/box2d_shapes.h"
#include "engine/physics/rigidbody_2d.h"

namespace trellis::physics {

class Box2dCollider : public ColliderProxy {
public:
    Box2dCollider(ColliderBase& source, b2World& world) : ColliderProxy(source), world_(world) {}
    ~Box2dCollider() override;

    void Rebuild() override;
    // Only the cached transform changes here, so a move costs no new shapes.
    void Follow() override { transform_ = ToBox2d(pose); }
    void Glide(const Pose& from, const Motion& motion) override;
    Bounds WorldBounds() const override;
    bool Overlaps(const ColliderProxy& other) const override;
    bool IsWithin(Vec3 center, float radius) const override;
    std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length) const override;

    // Gives `host` fixtures of this collider, lying at `place` on it.
    void AddTo(b2Body& host, const Pose& place) const;

private:
    Box2dShapes ShapesAt(const Pose& place) const;
    bool Touches(const b2Shape& other, const b2Transform& where) const;

    b2World& world_;
    Box2dShapes shapes_;
    // Box2D leaves a default b2Transform unset, so this must be filled before it is first read.
    b2Transform transform_;
    // Only while the collider stands alone.
    b2Body* native_ = nullptr;
};

class Box2dBody : public BodyProxy {
public:
    Box2dBody(BodyBase& source, b2World& world);
    ~Box2dBody() override;

    void Rebuild() override;
    void BeforeSolve();
    void AfterSolve();

private:
    Rigidbody2D& rigidbody_;
    b2World& world_;
    // Null while the body is kinematic.
    b2Body* native_ = nullptr;
};

}  // namespace trellis::physics
