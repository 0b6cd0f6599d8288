#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_base.h"
#include "engine/physics/rigidbody.h"

namespace trellis {

struct RaycastHit {
    // Good until the frame's end.
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// The 3D physics: `GetWorld().Use<Physics>()`. Colliders and bodies join it by themselves.
class Physics : public PhysicsBase {
public:
    explicit Physics(World& world);

    // The nearest hit. `direction` may have any length. A ray misses the colliders that it starts inside.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                      QueryFilter filter = {});
    // One hit a collider, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                       QueryFilter filter = {});
    // In the order in which the colliders were enabled.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
    std::vector<Collider*> OverlapPoint(Vec3 point, QueryFilter filter = {});
};

}  // namespace trellis
