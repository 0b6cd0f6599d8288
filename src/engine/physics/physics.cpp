/*
 * Answers 3D queries by passing them to the simulation shared with 2D and casting the base
 * colliders it returns to Collider. Raycast builds on RaycastAll, and OverlapPoint on
 * OverlapSphere.
 */
#include "engine/physics/physics.h"

#include "engine/physics/internal/bullet_simulation.h"

namespace trellis {

Physics::Physics(World& world) : PhysicsBase(world, std::make_unique<physics::BulletSimulation>()) {}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           QueryFilter filter) {
    const std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, filter);
    // The list is sorted nearest first, so its front is the nearest hit; all hits are gathered
    // even so.
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            QueryFilter filter) {
    std::vector<RaycastHit> hits;
    for (const physics::RayHit& hit : Internals().CastRay(origin, direction, maxDistance, filter)) {
        // The cast is unchecked and relies on this simulation holding 3D colliders only.
        hits.push_back({static_cast<Collider*>(hit.collider), hit.point, hit.normal, hit.distance});
    }
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    std::vector<Collider*> found;
    for (const physics::ColliderProxy* proxy : Internals().Within(center, radius, filter)) {
        found.push_back(static_cast<Collider*>(&proxy->collider));
    }
    return found;
}

std::vector<Collider*> Physics::OverlapPoint(Vec3 point, QueryFilter filter) {
    // A point is a sphere of radius 0.
    return OverlapSphere(point, 0, filter);
}

}  // namespace trellis
