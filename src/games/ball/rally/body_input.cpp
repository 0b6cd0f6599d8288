/*
 * Turns tracked body points into swings, lanes and a racket angle, without keeping state between
 * calls.
 */
#include "games/ball/rally/body_input.h"

namespace trellis::rally {
namespace {

constexpr float kSwingWindow = 0.2F;
constexpr float kBodyUnitsPerLane = 40;
constexpr int kLaneWidth = 2;

}  // namespace

Sequence DetectSwings(SwingRule rule) {
    for (;;) {
        // Each window starts from a fresh sample, so slow movement never adds up across windows to
        // a swing.
        const Vec2 before = rule.point();
        co_await Seconds(kSwingWindow);
        const Vec2 after = rule.point();
        const float length = glm::distance(before, after);
        if (after.y > before.y && length > rule.threshold && !rule.onSwing(length)) co_return;
    }
}

int LaneOf(float shoulderX) {
    // Rounding down keeps lanes equally wide on both sides of zero: 85 gives 4, 10 gives 0 and -10
    // gives -2.
    return kLaneWidth * static_cast<int>(std::floor(shoulderX / kBodyUnitsPerLane));
}

Quat RacketAngle(const Object& hand, const Object& elbow) {
    const Vec3 forearm = elbow.Position() - hand.Position();
    return Euler(0, 0, std::atan2(forearm.y, forearm.x) * kRadToDeg);
}

}  // namespace trellis::rally
