#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "platform/body/body_pose.h"

namespace trellis {

// How large a player looks in the picture beside one who fills the calibration outline: 1 for them, 0.5
// for someone who looks half as tall, a child or a player twice as far away. Read from the trunk, whose
// length and breadth change little with what the arms and legs do; whichever is the larger, since a
// bow shortens the one and a turn the other. 0 for points that are not finite.
float BodySize(const BodyPose& pose);

// The smallest player whom the module's fixed rules serve: the outline's markers and the head's box.
// A smaller one is asked to come closer.
inline constexpr float kSmallestServedSize = 0.75F;

// Degrees, -180 to 180, of the line from a left body point to its right twin: 0 when level, positive when
// the right one is higher.
float TiltAngle(glm::vec2 left, glm::vec2 right);

// Takes it for a jump when both feet rise by more than `minRise` from one fixed step to the next, and
// then ignores the feet for 1.5 seconds. `size` scales the rise to a player of that size in the picture,
// as `BodySize` has it, for a rule that is the player's own.
class JumpDetector {
public:
    explicit JumpDetector(float minRise) : minRise_(minRise) {}

    // The first call only notes where the feet are.
    bool Step(float leftFootY, float rightFootY, float seconds, float size = 1);

private:
    float minRise_;
    std::optional<glm::vec2> previousHeights_;
    float secondsLocked_ = 0;
};

}  // namespace trellis
