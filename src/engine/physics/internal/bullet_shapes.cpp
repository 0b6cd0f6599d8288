/*
 * Builds the Bullet shape for each kind of collider shape, with the scale worked into its
 * dimensions. A visitor picks the overload, so a new kind of shape does not compile until it has
 * one. Extents are made positive and kept above a least size, and shapes that must stay round take
 * the largest scale that applies.
 */
#include "engine/physics/internal/bullet_shapes.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/internal/bullet_math.h"

namespace trellis::physics {
namespace {

// Bullet lays the margin around a hull's points, so the hull is this much larger on every side.
constexpr btScalar kHullMargin = 0.005;

// Keeps the order of the triangles, because BulletCollider::Smoothed looks up a hit triangle in
// the source mesh by its index. The count of indices must be a multiple of 3.
btTriangleMesh& Filled(btTriangleMesh& triangles, const TriangleShape& mesh, Vec3 scale) {
    const auto corner = [&](std::size_t i) { return ToBullet(mesh.vertices[mesh.indices[i]] * scale); };
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    return triangles;
}

// As the first base it is built before the mesh shape that reads it and destroyed after it.
struct TriangleStore {
    btTriangleMesh triangles;
};

// Bullet's mesh shape only borrows its triangles.
struct OwningMeshShape : private TriangleStore, btBvhTriangleMeshShape {
    OwningMeshShape(const TriangleShape& mesh, Vec3 scale)
        : btBvhTriangleMeshShape(&Filled(triangles, mesh, scale), /*useQuantizedAabbCompression=*/true) {}
};

struct ShapeMaker {
    using Result = std::unique_ptr<btCollisionShape>;

    Result operator()(const BoxShape& box) const {
        // Bullet takes half extents: size 2 at scale -3 gives 3.
        return std::make_unique<btBoxShape>(
            ToBullet(glm::max(glm::abs(box.size * scale) / 2.F, kLeastExtent)));
    }

    Result operator()(const SphereShape& sphere) const {
        const Vec3 radii = glm::abs(scale * sphere.radius);
        return std::make_unique<btSphereShape>(std::max({radii.x, radii.y, radii.z, kLeastExtent}));
    }

    Result operator()(const CapsuleShape& capsule) const {
        const Vec3 size = glm::abs(scale);
        const int axis = static_cast<int>(capsule.axis);
        // The larger scale of the two axes across the capsule; this relies on the enum counting X,
        // Y, Z from 0.
        const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
        const float radius = std::max(capsule.radius * across, kLeastExtent);
        // `height` includes the caps, Bullet's length does not. Radius 0.5 and height 2 along Y at
        // scale (1, 2, 3) give radius 1.5 and shaft 4 - 3 = 1. A capsule shorter than its caps
        // becomes a sphere.
        const float shaft = std::max(capsule.height * size[axis] - 2 * radius, 0.F);
        if (capsule.axis == CapsuleAxis::X) return std::make_unique<btCapsuleShapeX>(radius, shaft);
        if (capsule.axis == CapsuleAxis::Z) return std::make_unique<btCapsuleShapeZ>(radius, shaft);
        return std::make_unique<btCapsuleShape>(radius, shaft);
    }

    Result operator()(const ConvexShape& hull) const { return Hull(hull.points); }

    Result operator()(const TriangleShape& mesh) const {
        // Bullet's triangle meshes cannot be part of a moving body.
        return convex ? Hull(mesh.vertices) : std::make_unique<OwningMeshShape>(mesh, scale);
    }

    Result Hull(const std::vector<Vec3>& points) const {
        auto hull = std::make_unique<btConvexHullShape>();
        hull->setMargin(kHullMargin);
        // Bounds are computed once at the end, not over all points again for each one added. They
        // include the margin, which is therefore set first.
        for (const Vec3& point : points)
            hull->addPoint(ToBullet(point * scale), /*recalculateLocalAabb=*/false);
        hull->recalcLocalAabb();
        return hull;
    }

    Vec3 scale;
    bool convex;
};

}  // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const Collider::Shape& shape, Vec3 scale, bool convex) {
    return std::visit(ShapeMaker{scale, convex}, shape);
}

}  // namespace trellis::physics
