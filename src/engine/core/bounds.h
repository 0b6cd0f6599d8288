#pragma once

#include <limits>

#include "engine/core/math.h"

namespace trellis {

// A box along the axes.
struct Bounds {
    // Holds nothing, so that the first `Include` sets it.
    static Bounds Empty() {
        constexpr float kFar = std::numeric_limits<float>::max();
        return {Vec3(kFar), Vec3(-kFar)};
    }
    static Bounds Around(Vec3 center, Vec3 extents) { return {center - extents, center + extents}; }

    Vec3 Center() const { return (min + max) / 2.0F; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.0F; }
    bool IsEmpty() const { return !glm::all(glm::lessThanEqual(min, max)); }

    void Include(Vec3 point) { Include({point, point}); }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Intersection(const Bounds& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool Overlaps(const Bounds& other) const { return !Intersection(other).IsEmpty(); }
    // The box round this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return *this;
        const Mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return Around(matrix * Vec4(Center(), 1), spread * Extents());
    }

    Vec3 min;
    Vec3 max;
};

}  // namespace trellis
