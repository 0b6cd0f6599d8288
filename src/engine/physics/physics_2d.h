#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_base.h"
#include "engine/physics/rigidbody_2d.h"

namespace trellis {

struct RaycastHit2D {
    // Good until the frame's end.
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

// The 2D physics: `GetWorld().Use<Physics2D>()`. Colliders and bodies join it by themselves.
class Physics2D : public PhysicsBase {
public:
    explicit Physics2D(World& world);

    // The nearest hit. `direction` may have any length. A ray misses the colliders that it starts inside.
    std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                        QueryFilter filter = {});
    // Front (least z) first.
    std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius, QueryFilter filter = {});
    // The frontmost collider under the point, or null.
    Collider2D* OverlapPoint(Vec2 point, QueryFilter filter = {});
};

}  // namespace trellis
