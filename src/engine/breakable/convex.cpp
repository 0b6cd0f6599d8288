/*
 * Measures and cuts convex polygons by walking their edges, with the last corner joined to the
 * first. Area and Centroid share one sum over the edges.
 */
#include "engine/breakable/convex.h"

#include <limits>

namespace trellis::convex {
namespace {

// Of the area, twice and with a sign, and of its first moment.
struct Sums {
    float area = 0;
    Vec2 moment{0};
};

Sums SumEdges(const Polygon& polygon) {
    Sums sums;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float cross = a.x * b.y - a.y * b.x;
        sums.area += cross;
        sums.moment += (a + b) * cross;
    }
    return sums;
}

}  // namespace

float Area(const Polygon& polygon) {
    return std::abs(SumEdges(polygon).area) / 2;
}

Vec2 Centroid(const Polygon& polygon) {
    const Sums sums = SumEdges(polygon);
    // The sum is twice the area, hence 3 and not 6. Its sign cancels out, so corners may run
    // either way round.
    return sums.moment / (3 * sums.area);
}

float Extent(const Polygon& points, Vec2 direction) {
    float extent = std::numeric_limits<float>::lowest();
    for (const Vec2& point : points) extent = std::max(extent, glm::dot(point, direction));
    return extent;
}

Polygon Clipped(const Polygon& polygon, Vec2 normal, float limit) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float beyondA = glm::dot(a, normal) - limit, beyondB = glm::dot(b, normal) - limit;
        if (beyondA <= 0) kept.push_back(a);
        // A corner on the line gives a product of 0 and isn't added twice. Distances of -1 and 3
        // put the crossing a quarter of the way along.
        if (beyondA * beyondB < 0) kept.push_back(Lerp(a, b, beyondA / (beyondA - beyondB)));
    }
    return kept;
}

}  // namespace trellis::convex
