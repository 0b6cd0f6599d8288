/*
 * Finds brisk rises by comparing foot heights between calls, and judges walking and its speed from
 * the time between them. Waiting is handled before the feet, so too long a pause ends the walk
 * before a new rise can count.
 */
#include "tracking/pose_game/step_detector.h"

#include <algorithm>
#include <cmath>

namespace trellis {
namespace {

constexpr float kStepRise = 0.3F;
constexpr float kSpeedPerSecond = 10;

}  // namespace

void StepDetector::Step(float leftFootY, float rightFootY, float seconds, float stepResetInterval) {
    const glm::vec2 heights{leftFootY, rightFootY};
    const glm::vec2 rise = heights - previousHeights_.value_or(heights);
    previousHeights_ = heights;
    if (_isSteping) Wait(seconds, stepResetInterval);
    WatchFoot(_raisedRightFoor, rise.y, stepResetInterval);
    WatchFoot(_raisedLeftFoor, rise.x, stepResetInterval);
}

void StepDetector::Wait(float seconds, float stepResetInterval) {
    _currentStepInterval += seconds;
    if (_currentStepInterval > stepResetInterval) {
        isWalking = _isSteping = false;
        walkSpeed = _currentStepInterval = 0;
        _successivesteps = 0;
    } else if (_successivesteps > 1) {
        isWalking = true;
    }
}

void StepDetector::WatchFoot(bool& raised, float rise, float stepResetInterval) {
    if (raised) {
        // The foot must start to fall before it can count again, so one long lift is one step.
        raised = rise >= 0;
    } else if (rise > kStepRise) {
        raised = _isSteping = true;
        ++_successivesteps;
        // With a reset interval of 1, a step after 0.42 seconds gives floor(10 * 0.58) = 5.
        if (isWalking)
            walkSpeed =
                std::max(0.F, std::floor(kSpeedPerSecond * (stepResetInterval - _currentStepInterval)));
        _currentStepInterval = 0;
    }
}

}  // namespace trellis
