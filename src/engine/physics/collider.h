#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/physics/collider_base.h"
#include "engine/physics/contact.h"

namespace trellis {

class Rigidbody;

enum class CapsuleAxis { X, Y, Z };

namespace physics {

struct BoxShape {
    Vec3 size;
};
struct SphereShape {
    float radius;
};
struct CapsuleShape {
    float radius;
    float height;
    CapsuleAxis axis;
};
struct ConvexShape {
    std::vector<Vec3> points;
};
struct TriangleShape {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
};
using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, ConvexShape, TriangleShape>;

}  // namespace physics

// A 3D collider.
class Collider : public ColliderBase {
public:
    using Shape = physics::Shape;

    const Shape& GetShape() const { return shape_; }
    Vec3 Center() const { return LocalCenter(); }
    void SetCenter(Vec3 center) { SetLocalCenter(center); }
    // Null if the collider belongs to no body.
    Rigidbody* AttachedRigidbody() const;

protected:
    Collider(Shape shape, Vec3 center);
    void SetShape(Shape shape);

private:
    physics::Simulation& Space() const final;

    Shape shape_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(physics::BoxShape{size}, center) {}

    Vec3 Size() const { return std::get<physics::BoxShape>(GetShape()).size; }
    void SetSize(Vec3 size) { SetShape(physics::BoxShape{size}); }
};

// Stays round: the largest of its object's scales applies.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5F, Vec3 center = {})
        : Collider(physics::SphereShape{radius}, center) {}

    float Radius() const { return std::get<physics::SphereShape>(GetShape()).radius; }
    void SetRadius(float radius) { SetShape(physics::SphereShape{radius}); }
};

// `height` runs from tip to tip along `axis`.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, CapsuleAxis axis = CapsuleAxis::Y, Vec3 center = {})
        : Collider(physics::CapsuleShape{radius, height, axis}, center) {}
};

// The convex hull of some points; keep them to a few dozen.
class ConvexCollider : public Collider {
public:
    explicit ConvexCollider(std::vector<Vec3> points)
        : Collider(physics::ConvexShape{std::move(points)}, {}) {}
};

// A hollow, two-sided surface for ground and walls, three indices a triangle. On a body that is not
// kinematic it acts as its convex hull. Throws std::invalid_argument if the indices make no triangles.
class MeshCollider : public Collider {
public:
    MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
};

}  // namespace trellis
