#pragma once

#include <vector>

#include "engine/core/math.h"

// Convex polygons, with their corners in order.
namespace trellis::convex {

using Polygon = std::vector<Vec2>;

float Area(const Polygon& polygon);
// The centre of its area, which must not be 0.
Vec2 Centroid(const Polygon& polygon);
// The greatest dot product of a point with `direction`.
float Extent(const Polygon& points, Vec2 direction);
// The part whose dot product with `normal` is at most `limit`.
Polygon Clipped(const Polygon& polygon, Vec2 normal, float limit);

}  // namespace trellis::convex
