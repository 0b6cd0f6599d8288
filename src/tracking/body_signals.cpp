/*
 * Reduces body points to a size, an angle and a jump signal. Only JumpDetector keeps state, the
 * last foot heights and the time still locked, so its calls must come in time order.
 */
#include "tracking/body_signals.h"

#include <algorithm>
#include <cmath>

namespace trellis {
namespace {

constexpr float kJumpLockSeconds = 1.5F;
// Of a player who fills the outline.
constexpr float kShoulderWidth = 210;

}  // namespace

float BodySize(const BodyPose& pose) {
    using enum BodyPointIndex;
    const glm::vec2 shoulders = (pose[LeftShoulder] + pose[RightShoulder]) / 2.F;
    const glm::vec2 hips = (pose[LeftHip] + pose[RightHip]) / 2.F;
    // The trunk length must stay the first argument: std::max returns its first when NaN is
    // compared, so a NaN hip still reaches the finiteness check.
    const float size = std::max(glm::distance(shoulders, hips) / kTorsoLength,
                                glm::distance(pose[LeftShoulder], pose[RightShoulder]) / kShoulderWidth);
    return std::isfinite(size) ? size : 0;
}

float TiltAngle(glm::vec2 left, glm::vec2 right) {
    return glm::degrees(std::atan2(right.y - left.y, right.x - left.x));
}

bool JumpDetector::Step(float leftFootY, float rightFootY, float seconds, float size) {
    const glm::vec2 heights{leftFootY, rightFootY};
    const glm::vec2 rise = heights - previousHeights_.value_or(heights);
    // Noted even while locked, so that the next rise spans one step only.
    previousHeights_ = heights;
    secondsLocked_ = std::max(0.F, secondsLocked_ - seconds);
    if (secondsLocked_ > 0 || std::min(rise.x, rise.y) <= minRise_ * size) return false;
    secondsLocked_ = kJumpLockSeconds;
    return true;
}

}  // namespace trellis
