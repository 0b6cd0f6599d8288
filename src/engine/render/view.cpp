/*
 * Converts view points to world positions and culls boxes against the view's clip planes.
 */
#include "engine/render/view.h"

namespace trellis {

Vec3 View::PointAt(Vec2 point, float depth) const {
    const Vec2 across = point * HalfSizeAt(depth);
    return position + right * across.x + up * across.y + forward * depth;
}

bool View::Sees(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    const Mat4 rows = glm::transpose(viewProjection);
    const Vec4 centre(box.Center(), 1);
    const Vec3 extents = box.Extents();
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // Adds the box's reach along the plane's normal, so touching boxes count as seen. The
            // negated test also rejects NaN.
            if (!(glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0)) return false;
        }
    }
    return true;
}

}  // namespace trellis
