#pragma once

#include <array>

#include "engine/core/bounds.h"

namespace trellis {

// What a camera sees at one moment, in world space.
struct View {
    Vec3 position, right, up, forward;
    // Half the width and height of the picture: at depth 1, or at every depth if `orthographic`.
    Vec2 halfSize;
    bool orthographic = false;
    float nearClip = 0;
    float farClip = 0;
    Mat4 viewProjection;

    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
    Vec2 HalfSizeAt(float depth) const { return orthographic ? halfSize : halfSize * depth; }
    // `point` runs from (-1, -1) at the bottom left to (1, 1) at the top right.
    Vec3 PointAt(Vec2 point, float depth) const;
    // May also be true of a box that only comes near a corner of the view.
    bool Sees(const Bounds& box) const;
};

}  // namespace trellis
