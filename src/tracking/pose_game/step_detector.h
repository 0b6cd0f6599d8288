#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace trellis {

// Tells walking from feet that are lifted briskly, one soon after the other. Heights are world units.
class StepDetector {
public:
    // Once a fixed step. The first call only notes where the feet are.
    void Step(float leftFootY, float rightFootY, float seconds, float stepResetInterval);

    bool isWalking = false;
    // Tenths of a second by which the last step came before the walk would have ended.
    float walkSpeed = 0;

private:
    void Wait(float seconds, float stepResetInterval);
    void WatchFoot(bool& raised, float rise, float stepResetInterval);

    std::optional<glm::vec2> previousHeights_;
    float _currentStepInterval = 0;
    int _successivesteps = 0;
    bool _isSteping = false;
    bool _raisedLeftFoor = false;
    bool _raisedRightFoor = false;
};

}  // namespace trellis
