/*
 * Keeps two slow estimates of the player, the torso's length and the foothold, and maps each
 * tracked point through them into the body of the cards. The estimates are updated before the
 * points, which then ease towards their fitted places.
 */
#include "games/action/pose_match/body_fit.h"

#include "engine/physics/collider.h"
#include "platform/body/skeleton.h"
#include "tracking/module_builder.h"

namespace trellis::PoseGame {
namespace {

constexpr float kTorso = kTorsoLength * kWorldUnitsPerBodyUnit;
constexpr float kFloor = platform::Skeleton::kFloorY * kWorldUnitsPerBodyUnit;
// Limits the enlargement to 2.5 times, and keeps the divisor in `OnUpdate` above zero when hips
// and shoulders are tracked at one spot.
constexpr float kShortestTorso = kTorso / 2.5F;
constexpr float kTouchRadius = 0.35F;
// Per second. A jump is over before the fit has followed it.
constexpr float kFollowRate = 20, kPlaceRate = 1.5F, kSizeRate = 0.6F;

}  // namespace

BodyFit::BodyFit(const PerPoint<Handle<Object>>& tracked)
    : tracked_(tracked), foothold_(0, kFloor), torso_(kTorso) {
    for (int i = 0; i < kPointCount; ++i) {
        points[i] = object.AddChild("Point", tracked[i]->LocalPosition());
        points[i]->Add<SphereCollider>(kTouchRadius);
    }
}

Vec2 BodyFit::Middle(Point a, Point b) const {
    return (tracked_[a]->LocalPosition() + tracked_[b]->LocalPosition()) / 2.F;
}

void BodyFit::OnUpdate() {
    const float seconds = Time().Delta();
    const Vec2 hips = Middle(kLeftHip, kRightHip);
    const float torso = std::max(glm::distance(hips, Middle(kLeftShoulder, kRightShoulder)), kShortestTorso);
    const float floor =
        std::min(tracked_[kLeftAnkle]->LocalPosition().y, tracked_[kRightAnkle]->LocalPosition().y);
    torso_ = Lerp(torso_, torso, Approach(kSizeRate, seconds));
    foothold_ = Lerp(foothold_, {hips.x, floor}, Approach(kPlaceRate, seconds));

    for (int i = 0; i < kPointCount; ++i) {
        // With a torso half as long as `kTorso`, a wrist 3 units above the foothold lands 6 above
        // `kFloor`. Sideways, the hips' smoothed place becomes x = 0.
        const Vec2 fitted =
            (Vec2(tracked_[i]->LocalPosition()) - foothold_) * kTorso / torso_ + Vec2(0, kFloor);
        points[i]->SetLocalPosition(
            Lerp(points[i]->LocalPosition(), Vec3(fitted, 0), Approach(kFollowRate, seconds)));
    }
}

}  // namespace trellis::PoseGame
