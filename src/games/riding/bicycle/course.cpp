/*
 * Lays out a closed road with bridges, builds its ground and fences, and strews stars ahead of the
 * bike. Places are given as a distance along the road and an offset to the right; PointAt turns
 * these into the course's own space, and DistanceOf finds the distance again. StarTrail feeds its
 * last distance back into DistanceOf, so the count runs on from lap to lap, and lays, clears and
 * finds its stars by it.
 */
#include "games/riding/bicycle/course.h"

#include "engine/physics/physics.h"

namespace trellis::Bicycle {
namespace {

using art::Path;

constexpr float kBridgeHeight = 1.2F;
constexpr float kLandDepth = 4;
constexpr float kFenceHeight = 4;
constexpr float kColliderSpacing = 1.5F;
// More than the tyres can hold.
constexpr float kFenceTorque = 1400;
constexpr float kFullTorqueAngle = 20;

constexpr float kFirstStar = 14;
constexpr float kStarSpacing = 6.5F;
constexpr int kStarsInRun = 5;
constexpr float kRunGap = 10;
constexpr float kLaidAhead = 60;
constexpr float kKeptBehind = 10;

Path ControlPoints(const CourseShape& shape) {
    constexpr int kCount = 40;
    Path points;
    for (int i = 0; i < kCount; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kCount;
        // The start lies between two bends, where the road is straightest.
        const float radius = shape.radius - shape.oval * std::cos(2 * angle) +
                             shape.bendDepth * std::sin(static_cast<float>(shape.bends) * angle);
        points.push_back(radius *
                         Vec3(shape.clockwise ? -std::cos(angle) : std::cos(angle), 0, std::sin(angle)));
    }
    return points;
}

// The band between two paths of as many points.
MeshCollider& AddBand(Object& object, Path edge, const Path& otherEdge) {
    // Both paths must have the same number of points, since the other edge's indices start at
    // count. Each step along the band is filled with two triangles.
    const auto count = static_cast<std::uint32_t>(edge.size());
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i + 1 < count; ++i)
        indices.insert(indices.end(), {i, i + 1, count + i, count + i, i + 1, count + i + 1});
    edge.insert(edge.end(), otherEdge.begin(), otherEdge.end());
    return object.Add<MeshCollider>(std::move(edge), std::move(indices));
}

Path Raised(Path path, float height) {
    for (Vec3& point : path) point.y += height;
    return path;
}

float StarDistance(int index) {
    // Star 4 lies at 40, and star 5, the first of the next run, at 56.5.
    const int run = index / kStarsInRun;
    return kFirstStar + static_cast<float>(index) * kStarSpacing + static_cast<float>(run) * kRunGap;
}

}  // namespace

Course::Course(const CourseShape& courseShape) : shape(courseShape), line_(ControlPoints(courseShape), true) {
    // Runs from 0 to the full length, so the last point falls on the first and the bands close.
    const auto edge = [&](float offset) { return Between(0, Length(), kColliderSpacing, offset); };
    Object& ground = object.AddChild("Ground");
    ground.layer = kGroundLayer;
    // Solid land below the road's thin surface, for a bike that comes down hard.
    ground.Add<BoxCollider>(Vec3(Length(), kLandDepth, Length()), Vec3(0, -kLandDepth / 2 - 0.01F, 0));
    AddBand(ground, edge(-kFenceOffset - 1), edge(kFenceOffset + 1));
    for (const float side : {-kFenceOffset, kFenceOffset}) {
        const Path foot = edge(side);
        // Sunk 1 below the road, and without friction whatever touches it, so that the bike slides
        // along the fence.
        AddBand(object, Raised(foot, -1), Raised(foot, kFenceHeight)).material = {
            .friction = 0, .frictionCombine = Combine::Minimum};
    }
}

float Course::BridgeAt(int index) const {
    return Length() * (static_cast<float>(index) + 0.45F) / static_cast<float>(shape.bridges);
}

float Course::HeightAt(float distance) const {
    // The signed distance to the nearest crown. A quarter of a bridge's length away from it, the
    // cosine is 0 and the height is half of 1.2, or 0.6.
    const float fromCrown =
        std::remainder(distance - BridgeAt(0), Length() / static_cast<float>(shape.bridges));
    return kBridgeHeight * (1 + std::cos(kPi * Clamp(2 * fromCrown / kBridgeLength, -1, 1))) / 2;
}

Vec3 Course::PointAt(float distance, float offset) const {
    return line_.PointAt(distance) + Euler(0, YawAt(distance), 0) * kRight * offset +
           kUp * HeightAt(distance);
}

float Course::YawAt(float distance) const {
    const Vec3 way = line_.PointAt(distance + 1) - line_.PointAt(distance - 1);
    return std::atan2(way.x, way.z) * kRadToDeg;
}

Path Course::Between(float from, float to, float spacing, float offset) const {
    // A whole number of steps keeps both ends exact: a stretch of 10 at a spacing of 1.5 becomes 7
    // steps of about 1.43.
    const float steps = std::max(std::round((to - from) / spacing), 1.F);
    Path path;
    for (float i = 0; i <= steps; ++i) path.push_back(PointAt(Lerp(from, to, i / steps), offset));
    return path;
}

float Course::DistanceOf(Vec3 point, float near) const {
    // Picks the lap that lies closest to `near`: on a road of 400, a `near` of 395 and a point at
    // 5 give 395 + 10 = 405. The point must be less than half a lap from `near`.
    return near + std::remainder(line_.Nearest(point - object.Position()) - near, Length());
}

void Course::OnCollisionStay(const Collision& collision) {
    Rigidbody& bike = *collision.other.AttachedRigidbody();
    // Positive when the road points to the right of the bike's heading; 10 degrees astray gives
    // half the torque.
    const float astray = DeltaAngle(bike.object.WorldEuler().y, YawAt(DistanceOf(collision.point)));
    bike.AddTorque(kUp * kFenceTorque * Clamp(astray / kFullTorqueAngle, -1, 1));
}

void StarTrail::OnUpdate() {
    bikeDistance_ = course->DistanceOf(bike->Position(), bikeDistance_);
    for (; StarDistance(laidCount_) < bikeDistance_ + kLaidAhead; ++laidCount_) {
        const float distance = StarDistance(laidCount_);
        stars_.push_back(
            {Instantiate(starPrefab, LineAt(distance), Euler(0, course->YawAt(distance), 0)), distance});
    }
    // Stars are queued by rising distance, so checking the front is enough. A star that is already
    // gone leaves an empty handle, and its entry is just dropped.
    for (; !stars_.empty() && stars_.front().distance < bikeDistance_ - kKeptBehind; stars_.pop_front()) {
        if (stars_.front().star) stars_.front().star->Destroy();
    }
}

Vec3 StarTrail::LineAt(float distance) const {
    const CourseShape& shape = course->shape;
    // The weave starts at 0, so the first star lies on the middle of the road.
    const float offset = shape.weave * std::sin(2 * kPi * (distance - kFirstStar) / shape.weaveLength);
    return course->object.TransformPoint(course->PointAt(distance, offset));
}

Object* StarTrail::NextStar() const {
    for (const Laid& laid : stars_) {
        if (laid.star && laid.distance > bikeDistance_) return laid.star.Get();
    }
    return nullptr;
}

}  // namespace trellis::Bicycle
