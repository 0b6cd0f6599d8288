#pragma once

#include <variant>
#include <vector>

#include "engine/physics/collider_base.h"
#include "engine/physics/contact.h"

namespace trellis {

class Rigidbody2D;

namespace physics {

struct CircleShape {
    float radius;
};
struct PolygonShape {
    std::vector<Vec2> outline;
};

}  // namespace physics

// A collider in the world's x-y plane. Its object's z, and turns about other axes than z, do not count.
class Collider2D : public ColliderBase {
public:
    using Shape = std::variant<physics::CircleShape, physics::PolygonShape>;

    const Shape& GetShape() const { return shape_; }
    Vec2 Center() const { return LocalCenter(); }
    void SetCenter(Vec2 center) { SetLocalCenter(Vec3(center, 0)); }
    // Null if the collider belongs to no body.
    Rigidbody2D* AttachedRigidbody() const;

protected:
    Collider2D(Shape shape, Vec2 center);
    void SetShape(Shape shape);

private:
    physics::Simulation& Space() const final;

    Shape shape_;
};

class BoxCollider2D : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = Vec2(1), Vec2 center = {});

    Vec2 Size() const;
    void SetSize(Vec2 size);
};

// Stays round: the larger of its object's scales applies.
class CircleCollider2D : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5F, Vec2 center = {})
        : Collider2D(physics::CircleShape{radius}, center) {}

    float Radius() const { return std::get<physics::CircleShape>(GetShape()).radius; }
    void SetRadius(float radius) { SetShape(physics::CircleShape{radius}); }
};

// The inside of an outline that does not cross itself, convex or not, in either winding.
class PolygonCollider2D : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vec2> outline)
        : Collider2D(physics::PolygonShape{std::move(outline)}, {}) {}

    void SetOutline(std::vector<Vec2> outline) { SetShape(physics::PolygonShape{std::move(outline)}); }
};

}  // namespace trellis
