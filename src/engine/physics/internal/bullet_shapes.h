#pragma once

#include <memory>

#include "engine/physics/collider.h"

class btCollisionShape;

namespace trellis::physics {

// Nothing is made smaller than this, so that an object may be scaled to nothing.
inline constexpr float kLeastExtent = 1e-4F;

// `shape` at `scale`. With `convex`, triangles give their hull.
std::unique_ptr<btCollisionShape> MakeBulletShape(const Collider::Shape& shape, Vec3 scale, bool convex);

}  // namespace trellis::physics
