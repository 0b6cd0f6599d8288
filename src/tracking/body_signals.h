#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace trellis {

// Degrees, -180 to 180, of the line from a left body point to its right twin: 0 when level, positive when
// the right one is higher.
float TiltAngle(glm::vec2 left, glm::vec2 right);

// Takes it for a jump when both feet rise by more than `minRise` from one fixed step to the next, and
// then ignores the feet for 1.5 seconds.
class JumpDetector {
public:
    explicit JumpDetector(float minRise) : minRise_(minRise) {}

    // The first call only notes where the feet are.
    bool Step(float leftFootY, float rightFootY, float seconds);

private:
    float minRise_;
    std::optional<glm::vec2> previousHeights_;
    float secondsLocked_ = 0;
};

}  // namespace trellis
