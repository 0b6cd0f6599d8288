/*
 * Answers 2D queries through the same simulation interface as 3D, lifting points and directions to
 * z = 0 on the way in and dropping z from the hits. Overlaps are ordered by depth, which
 * OverlapPoint relies on to pick the frontmost.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>

#include "engine/physics/internal/box2d_simulation.h"

namespace trellis {

Physics2D::Physics2D(World& world) : PhysicsBase(world, std::make_unique<physics::Box2dSimulation>()) {}

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                               QueryFilter filter) {
    const std::vector<physics::RayHit> hits =
        Internals().CastRay(Vec3(origin, 0), Vec3(direction, 0), maxDistance, filter);
    if (hits.empty()) return std::nullopt;
    const physics::RayHit& hit = hits.front();
    return RaycastHit2D{static_cast<Collider2D*>(hit.collider), hit.point, hit.normal, hit.distance};
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
    std::vector<physics::ColliderProxy*> proxies = Internals().Within(Vec3(center, 0), radius, filter);
    // The sort is stable, so colliders at equal z keep the order in which Within gave them. Depths
    // 2, 0 and 0 come out as 0, 0 and 2.
    std::ranges::stable_sort(proxies, {},
                             [](const physics::ColliderProxy* proxy) { return proxy->pose.position.z; });
    std::vector<Collider2D*> found;
    for (const physics::ColliderProxy* proxy : proxies)
        found.push_back(static_cast<Collider2D*>(&proxy->collider));
    return found;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, QueryFilter filter) {
    const std::vector<Collider2D*> found = OverlapCircle(point, 0, filter);
    // The least z is at the front.
    return found.empty() ? nullptr : found.front();
}

}  // namespace trellis
