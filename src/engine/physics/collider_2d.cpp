/*
 * Keeps the shape of a 2D collider and links it to the world's 2D simulation; a box is stored as a
 * polygon of four corners.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/physics_2d.h"
#include "engine/scene/world.h"

namespace trellis {
namespace {

physics::PolygonShape Rectangle(Vec2 size) {
    const Vec2 half = size / 2.F;
    // Counter-clockwise from the upper right: a size of 4 x 2 gives (2, 1), (-2, 1), (-2, -1), (2,
    // -1).
    return {{half, {-half.x, half.y}, -half, {half.x, -half.y}}};
}

}  // namespace

Collider2D::Collider2D(Shape shape, Vec2 center) : ColliderBase(Vec3(center, 0)), shape_(std::move(shape)) {}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return static_cast<Rigidbody2D*>(NearestBody());
}

void Collider2D::SetShape(Shape shape) {
    shape_ = std::move(shape);
    MarkReshaped();
}

physics::Simulation& Collider2D::Space() const {
    return GetWorld().Use<Physics2D>().Internals();
}

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 center) : Collider2D(Rectangle(size), center) {}

Vec2 BoxCollider2D::Size() const {
    // Relies on Rectangle putting the positive corner first: (2, 1) doubled is 4 x 2 again.
    return std::get<physics::PolygonShape>(GetShape()).outline.front() * 2.F;
}

void BoxCollider2D::SetSize(Vec2 size) {
    SetShape(Rectangle(size));
}

}  // namespace trellis
