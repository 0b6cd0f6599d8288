#pragma once

#include <functional>

#include "engine/scene/component.h"

// How the ball games read the body. Body positions are in body-point units.
namespace trellis::rally {

struct SwingRule {
    std::function<Vec2()> point;
    float threshold = 190;
    // Given the swing's length; returns whether to go on watching.
    std::function<bool(float)> onSwing;
};

// Watches `point` in windows of 0.2 scaled seconds. It is a swing when the point has risen, however little,
// and has moved farther than the threshold.
Sequence DetectSwings(SwingRule rule);

// The court x of the lane that this mean shoulder x chooses.
int LaneOf(float shoulderX);

// The turn about z that lays a racket whose head is along -x in line with the forearm.
Quat RacketAngle(const Object& hand, const Object& elbow);

}  // namespace trellis::rally
