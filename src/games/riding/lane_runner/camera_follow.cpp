/*
 * Each frame moves the object to a smoothed distance and height behind the target, then turns it
 * to look there.
 */
#include "games/riding/lane_runner/camera_follow.h"

namespace trellis::Runner {
namespace {

constexpr float kDistanceSmoothTime = 0.1F;

}  // namespace

void CameraFollow::OnLateUpdate() {
    if (!target) return;
    const Vec3 aim = target->Position();
    const bool isFirstFrame = !std::exchange(placed_, true);
    // Starts from the distance on the ground at which the object was placed, so that it eases to
    // `distance` instead of leaping there.
    if (isFirstFrame) usedDistance_ = glm::length((aim - object.Position()) * Vec3(1, 0, 1));

    const float y = Lerp(object.Position().y, aim.y + height, heightDamping * Clock::kFixedStep);
    usedDistance_ =
        SmoothDamp(usedDistance_, distance, distanceVelocity_, kDistanceSmoothTime, Time().Delta());
    const Vec3 heading = Euler(0, object.WorldEuler().y, 0) * kForward;
    object.SetPosition(Vec3(aim.x, y, aim.z) - heading * usedDistance_);
    if (!isFirstFrame) object.LookAt(aim + kUp * lookAtHeight);
}

}  // namespace trellis::Runner
