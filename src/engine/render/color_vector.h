/*
 * Copies a colour's channels unchanged into vectors; ToVec3 drops the alpha.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace trellis {

inline Vec3 ToVec3(Color color) {
    return {color.r, color.g, color.b};
}
inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace trellis
