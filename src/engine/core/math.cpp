/*
 * Supplies the vector, angle and rotation helpers, most of the care going to degenerate input.
 * Normalized returns zero for a tiny vector, and the rotation builders test for that zero to fall
 * back to a defined turn instead of dividing by nothing.
 */
#include "engine/core/math.h"

namespace trellis {
namespace {

constexpr float kTiny = 1e-5F;

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when `maxStep` is negative, as the division would otherwise give NaN.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : Vector(0);
}

Vec3 AnyPerpendicular(Vec3 v) {
    // Crosses with an axis that is well away from `v`, since a nearly parallel one would give
    // almost zero.
    return Normalized(glm::cross(std::abs(v.z) < 0.9F ? kForward : kUp, v));
}

// Rounding must not turn "no turn" into 359.99999.
float ToPositiveDegrees(float radians) {
    const float degrees = radians * kRadToDeg;
    // -90 becomes 270, while -0.00005 becomes 0.
    return degrees < -1e-4F ? degrees + 360 : std::max(degrees, 0.F);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Floor makes negative values wrap upwards: -30 in 360 gives 330. The clamp catches rounding
    // just past either end. `length` must not be 0.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // For 3 with a length of 2, Repeat gives 3 of 4, and the result is 2 - 1 = 1, on the way back.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.F, to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors and stays exact near 0 and 180, where an arc cosine loses precision. A
    // zero vector gives 0.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Mat3 m = glm::mat3_cast(rotation);
    // The length of the forward axis on the ground plane, which is the cosine of the pitch.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = ToPositiveDegrees(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are one turn: all of it goes to the yaw.
    if (level < 1e-4F) return {pitch, ToPositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(m[2].x, m[2].z)),
            ToPositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so it can't settle the roll.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float w = 1 + glm::dot(a, b);
    // Opposite directions have a cross product of zero and so no axis; any perpendicular one will
    // do for the half turn.
    if (w < 1e-6F) return AngleAxis(180, AnyPerpendicular(a));
    return glm::normalize(Quat(w, glm::cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, so the sign is dropped to measure the
    // shorter way. The dot product is the cosine of half the angle.
    const float angle = 2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))) * kRadToDeg;
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    // Of five samples, a share of 0.9 gives 3.6, which rounds to rank 4, the largest.
    const auto rank = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, rank);
    return *rank;
}

}  // namespace trellis
