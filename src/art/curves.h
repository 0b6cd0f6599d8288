#pragma once

#include "art/mesh_builder.h"

namespace trellis::art {

/// A smooth curve through the given points, walked by distance.
class Spline {
public:
    /// Needs two distinct points or more. A closed spline joins its last point to its first.
    explicit Spline(const Path& points, bool closed = false);

    float Length() const { return distances_.back(); }
    /// Distances wrap round a closed spline and are clamped on an open one.
    Vec3 PointAt(float distance) const;
    Vec3 DirectionAt(float distance) const;
    /// Level, and to the right of the direction of travel.
    Vec3 RightAt(float distance) const;
    /// The distance along the curve of its point nearest to `point`.
    float Nearest(Vec3 point) const;
    /// Evenly spaced points from end to end, about `spacing` apart; closed, the last equals the first.
    Path Sample(float spacing) const;

private:
    Path points_;
    std::vector<float> distances_;
    bool closed_;
};

/// A rope hanging between two points, `sag` below them at its middle.
Path SagPath(Vec3 from, Vec3 to, float sag, int segments = 8);

/// Outlines centred on the origin, for `Extrude` and `Polygon`.
Outline EllipseOutline(Vec2 radii, int sides = 24);
Outline RectOutline(Vec2 size);
Outline RoundedRectOutline(Vec2 size, float radius, int cornerSteps = 4);
Outline StarOutline(float outerRadius, float innerRadius, int points = 5);
Outline HeartOutline(float radius);
/// About 3 wide and 1.4 high, with its flat underside at y = 0.
Outline CloudOutline();
/// Points along +x.
Outline ArrowOutline(Vec2 size);

}  // namespace trellis::art
