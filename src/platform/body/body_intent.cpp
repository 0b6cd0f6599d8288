/*
 * Turns whole-body gestures into targets for the two arms.
 */
#include "platform/body/body_intent.h"

#include "platform/body/skeleton.h"

namespace trellis::platform {

void BodyIntent::HoldWheel(float degrees) {
    constexpr float kRadius = 150;
    constexpr glm::vec2 kHubFromNeck{0, -90};
    constexpr glm::vec2 kRightShoulder{Skeleton::kShoulderHalfWidth, 0};
    // Angles grow anticlockwise, hence the minus: at 90 degrees the spoke is (0, -150), which puts
    // the right hand at the bottom.
    const float angle = glm::radians(-degrees);
    const glm::vec2 spoke = kRadius * glm::vec2(std::cos(angle), std::sin(angle));
    rightArm = {.fromShoulder = kHubFromNeck + spoke - kRightShoulder};
    leftArm = {.fromShoulder = kHubFromNeck - spoke + kRightShoulder};
}

void BodyIntent::SpreadArms(float speed) {
    leftArm = {.hand = kOutlineWrist * glm::vec2(-1, 1), .speed = speed};
    rightArm = {.hand = kOutlineWrist, .speed = speed};
}

void BodyIntent::Flap(float flapsPerSecond) {
    // Replacing both intents whole clears any earlier hand target, which would take precedence
    // over flapping.
    leftArm = rightArm = {.flapsPerSecond = flapsPerSecond};
}

}  // namespace trellis::platform
