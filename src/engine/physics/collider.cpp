/*
 * Keeps the shape of a 3D collider and links it to the world's 3D simulation; a changed shape is
 * stored and then marked for the proxy.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace trellis {

Collider::Collider(Shape shape, Vec3 center) : ColliderBase(center), shape_(std::move(shape)) {}

Rigidbody* Collider::AttachedRigidbody() const {
    // The cast relies on the 3D simulation holding no bodies but Rigidbody.
    return static_cast<Rigidbody*>(NearestBody());
}

void Collider::SetShape(Shape shape) {
    shape_ = std::move(shape);
    MarkReshaped();
}

physics::Simulation& Collider::Space() const {
    return GetWorld().Use<Physics>().Internals();
}

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
    : Collider(physics::TriangleShape{std::move(vertices), std::move(indices)}, {}) {
    // Read back from the base, as the parameters have been moved from.
    const auto& mesh = std::get<physics::TriangleShape>(GetShape());
    // The test for empty comes first because the maximum of an empty range is undefined. With 4
    // vertices the largest index allowed is 3.
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0 ||
        std::ranges::max(mesh.indices) >= mesh.vertices.size()) {
        throw std::invalid_argument("A mesh collider needs whole triangles of its own vertices");
    }
}

}  // namespace trellis
