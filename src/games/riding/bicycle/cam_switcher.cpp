/*
 * Eases the camera's yaw and height towards the target's, then places it at a fixed distance
 * behind the target with a slight share of its roll.
 */
#include "games/riding/bicycle/cam_switcher.h"

namespace trellis::Bicycle {
namespace {

constexpr float kYawRate = 3;
constexpr float kHeightRate = 2;
constexpr float kPitchPerHeight = 10;
constexpr float kRollShare = 0.1F;

}  // namespace

void camSwitcher::OnLateUpdate() {
    backCamera->SetActive(true);
    const float dt = Time().Delta();
    const Vec3 angles = cameraTarget->WorldEuler();
    currentTargetAngle = DeltaAngle(0, angles.z);
    // Each frame covers a share of the remaining way: at 0.02 seconds, 3 * 0.02 closes 6 percent
    // of the yaw.
    Place(LerpAngle(backCamera->WorldEuler().y, angles.y, kYawRate * dt),
          Lerp(backCamera->Position().y, cameraTarget->Position().y + height, kHeightRate * dt));
}

void camSwitcher::Place(float yaw, float y) const {
    const Vec3 behind = cameraTarget->Position() - Euler(0, yaw, 0) * kForward * dist;
    backCamera->SetPosition({behind.x, y, behind.z})
        .SetRotation(Euler(kPitchPerHeight * height, yaw, currentTargetAngle * kRollShare));
}

}  // namespace trellis::Bicycle
