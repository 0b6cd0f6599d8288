#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace trellis {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

inline float Clamp(float value, float low, float high) {
    return std::min(std::max(value, low), high);
}

inline float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between `from` and `to`, clamped to 0..1.
float InverseLerp(float from, float to, float value);
// `value` wrapped into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

// A step of at most `maxStep` that lands exactly on the target once it is in reach.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// The share of the remaining way that an exponential approach at `rate` per second covers in `seconds`.
inline float Approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

// One step of a critically damped spring that arrives in about `smoothTime`; `velocity` is its memory.
template <class T>
T SmoothDamp(const T& from, const T& to, T& velocity, float smoothTime, float seconds) {
    const float omega = 2 / std::max(smoothTime, 1e-4F);
    const float decay = std::exp(-omega * seconds);
    const T offset = from - to;
    const T drive = (velocity + offset * omega) * seconds;
    velocity = (velocity - drive * omega) * decay;
    return to + (offset + drive) * decay;
}

// The unit vector, or zero for a length of 1e-5 or less.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
bool IsFinite(Vec3 v);
// In 0..180.
float AngleBetween(Vec3 a, Vec3 b);

// Applied z, then x, then y. Positive y turns forward towards right; positive z turns x towards y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns z onto `forward`, keeping y as near `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
// Along the shorter way; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

// The value that `share` (0..1) of the samples do not exceed, the nearest one by rank; 0 of none.
double Percentile(std::vector<double> samples, double share);

}  // namespace trellis
