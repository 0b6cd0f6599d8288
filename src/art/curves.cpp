/*
 * Builds curves and flat outlines as lists of points. A Spline is turned into short straight
 * pieces once, in its constructor, which stores each kept point beside its distance from the
 * start; the later queries read those two parallel lists and no longer need the original points.
 * PointAt is the base of DirectionAt, RightAt and Sample, while Nearest works back from a position
 * to a distance. The outline functions are independent of the spline, and go once round a shape
 * without repeating the first point.
 */
#include "art/curves.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "art/shapes.h"

namespace trellis::art {
namespace {

// An open spline through 3 points has 2 spans, so it stores at most 1 + 2 * 16 = 33 points.
constexpr int kStepsPerSpan = 16;

// Runs from `a` at t = 0 to `b` at t = 1. The slope at each end is half the chord between that
// point's two neighbours, so adjoining spans share a slope and meet without a kink.
Vec3 CatmullRom(Vec3 before, Vec3 a, Vec3 b, Vec3 after, float t) {
    const Vec3 leaving = (b - before) * 0.5f;
    const Vec3 arriving = (after - a) * 0.5f;
    return a + t * (leaving + t * (3.f * (b - a) - 2.f * leaving - arriving +
                                   t * (2.f * (a - b) + leaving + arriving)));
}

}  // namespace

Spline::Spline(const Path& points, bool closed) : closed_(closed) {
    const int count = static_cast<int>(points.size());
    if (count < 2) throw std::invalid_argument("A spline needs at least two points");
    // Neighbours beyond the ends wrap round on a closed curve and repeat the end point on an open
    // one. With 4 points, index -1 is point 3 when closed and point 0 when open.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    points_.push_back(points.front());
    distances_.push_back(0);
    for (int span = 0; span < (closed ? count : count - 1); ++span) {
        for (int step = 1; step <= kStepsPerSpan; ++step) {
            const float t = static_cast<float>(step) / kStepsPerSpan;
            const Vec3 point = CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t);
            const float distance = distances_.back() + glm::distance(points_.back(), point);
            // Distances must rise strictly, because PointAt divides by the difference of two
            // neighbours. A step that adds nothing is dropped, and the next one is measured from
            // the last point kept.
            if (distance <= distances_.back()) continue;
            distances_.push_back(distance);
            points_.push_back(point);
        }
    }
    if (points_.size() < 2) throw std::invalid_argument("A spline's points must not all coincide");
}

Vec3 Spline::PointAt(float distance) const {
    // floor also wraps negative distances: -1 on a closed curve of length 10 becomes 9.
    if (closed_) distance -= std::floor(distance / Length()) * Length();
    distance = std::clamp(distance, 0.f, Length());
    // Leaving the first and last entries out of the search keeps i between 1 and the last index,
    // so i - 1 is valid. With distances 0, 2, 5, a distance of 3 gives i = 2 and t = 1/3.
    const size_t i =
        std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
    const float t = (distance - distances_[i - 1]) / (distances_[i] - distances_[i - 1]);
    return glm::mix(points_[i - 1], points_[i], t);
}

Vec3 Spline::DirectionAt(float distance) const {
    const float reach = Length() / static_cast<float>(points_.size());
    // Past an open end by more than `reach`, both samples would clamp to the same point and leave
    // a zero vector to normalize. Clamped first, one sample stays inside the curve.
    if (!closed_) distance = std::clamp(distance, 0.f, Length());
    return glm::normalize(PointAt(distance + reach) - PointAt(distance - reach));
}

Vec3 Spline::RightAt(float distance) const {
    return shapes::RightOf(DirectionAt(distance));
}

// Tries each straight piece in turn, so the cost grows with the stored points. On an exact tie the
// earlier piece wins.
float Spline::Nearest(Vec3 point) const {
    float nearest = 0;
    float smallestGap = std::numeric_limits<float>::max();
    for (size_t i = 1; i < points_.size(); ++i) {
        const Vec3 span = points_[i] - points_[i - 1];
        const float t = std::clamp(glm::dot(point - points_[i - 1], span) / glm::dot(span, span), 0.f, 1.f);
        const float gap = glm::distance(point, points_[i - 1] + span * t);
        if (gap >= smallestGap) continue;
        smallestGap = gap;
        nearest = glm::mix(distances_[i - 1], distances_[i], t);
    }
    return nearest;
}

Path Spline::Sample(float spacing) const {
    // Rounds to whole steps, then stretches them to fit: length 10 at spacing 3 gives 3 steps of
    // 3.33 and 4 points. `spacing` must be above zero.
    const int steps = std::max(1, static_cast<int>(std::round(Length() / spacing)));
    Path path;
    for (int i = 0; i < steps; ++i) path.push_back(PointAt(Length() * i / steps));
    // Taken from the stored points, so that the end is exact and a closed path ends on precisely
    // its first point.
    path.push_back(closed_ ? points_.front() : points_.back());
    return path;
}

Path SagPath(Vec3 from, Vec3 to, float sag, int segments) {
    Path path;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        // 4t(1 - t) is 0 at both ends and 1 at the middle; a quarter of the way along, the rope
        // hangs 0.75 of `sag`.
        path.push_back(glm::mix(from, to, t) - Vec3(0, 4 * sag * t * (1 - t), 0));
    }
    return path;
}

Outline EllipseOutline(Vec2 radii, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) outline.push_back(shapes::OnCircle(360.f * i / sides) * radii);
    return outline;
}

Outline RectOutline(Vec2 size) {
    const Vec2 half = size * 0.5f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Outline RoundedRectOutline(Vec2 size, float radius, int cornerSteps) {
    // A hair short of a full half, so that neighbouring corners never share a point.
    radius = std::min(radius, 0.499f * std::min(size.x, size.y));
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        // The diagonal angle gives the signs of the corner's quadrant. For size 4 x 2 and radius
        // 0.5, the first centre is (1.5, 0.5). The straight sides come from joining one arc's end
        // to the next one's start.
        const Vec2 centre = glm::sign(shapes::OnCircle(45 + 90.f * corner)) * (size * 0.5f - radius);
        for (int i = 0; i <= cornerSteps; ++i) {
            outline.push_back(centre + shapes::OnCircle(90.f * corner + 90.f * i / cornerSteps) * radius);
        }
    }
    return outline;
}

Outline StarOutline(float outerRadius, float innerRadius, int points) {
    Outline outline;
    for (int i = 0; i < 2 * points; ++i) {
        // Even points are tips and odd ones notches, starting from a tip at 90 degrees; 5 points
        // give 10 corners 36 degrees apart.
        outline.push_back(shapes::OnCircle(90 + 180.f * i / points) * (i % 2 ? innerRadius : outerRadius));
    }
    return outline;
}

Outline HeartOutline(float radius) {
    Outline outline{{0, -0.95f * radius}};
    for (int i = 0; i < 8; ++i)
        outline.push_back((Vec2(0.47f, 0.35f) + 0.53f * shapes::OnCircle(-40 + 24.f * i)) * radius);
    outline.emplace_back(0, 0.55f * radius);
    // Mirrors the lobe at indices 1 to 8, backwards so that the outline keeps going round. The two
    // points on the axis are left out, as they would be doubled.
    for (int i = 8; i > 0; --i) outline.push_back(outline[i] * Vec2(-1, 1));
    return outline;
}

Outline CloudOutline() {
    // Each puff is an arc that ends where it meets the next.
    constexpr struct {
        float x, y, radius, from, to;
    } kPuffs[] = {{1.25f, 0.3f, 0.3f, -90, 82},
                  {0.8f, 0.5f, 0.5f, 14, 98},
                  {0, 0.7f, 0.72f, 26, 163},
                  {-0.8f, 0.48f, 0.45f, 84, 172},
                  {-1.25f, 0.26f, 0.26f, 100, 270}};
    Outline outline;
    for (const auto& puff : kPuffs) {
        // Bigger puffs get more steps: radius 0.3 takes 8, radius 0.72 takes 11.
        const int steps = 6 + static_cast<int>(8 * puff.radius);
        for (int i = 0; i <= steps; ++i) {
            outline.push_back(Vec2(puff.x, puff.y) +
                              shapes::OnCircle(Lerp(puff.from, puff.to, 1.f * i / steps)) * puff.radius);
        }
    }
    return outline;
}

Outline ArrowOutline(Vec2 size) {
    Outline outline{{-0.5f, -0.2f}, {0, -0.2f}, {0, -0.5f}, {0.5f, 0}, {0, 0.5f}, {0, 0.2f}, {-0.5f, 0.2f}};
    for (Vec2& point : outline) point *= size;
    return outline;
}

}  // namespace trellis::art
