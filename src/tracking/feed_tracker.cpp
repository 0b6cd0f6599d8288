#include "tracking/feed_tracker.h"

#include "engine/render/camera.h"
#include "platform/services.h"
#include "tracking/motion_module_v2.h"

namespace trellis {
namespace {

constexpr float kProbe = 50;  // Body units.

// How the game's main camera shows the body's space, turned round, near `around`: the projection is taken
// as flat there, and the point is where the hand already is, so a hand led by the mouse closes on the
// pointer over a few frames even where the camera's perspective bends the space.
std::optional<glm::mat3> ScreenToBodyNear(const Object& space, const Camera& camera, Vec2 around) {
    const auto shown = [&](Vec2 point) {
        return Vec2(camera.WorldToScreen(space.TransformPoint(Vec3(point, 0))));
    };
    const Vec2 origin = shown(around);
    const glm::mat2 toScreen((shown(around + Vec2(kProbe, 0)) - origin) / kProbe,
                             (shown(around + Vec2(0, kProbe)) - origin) / kProbe);
    if (!IsFinite(Vec3(origin, 0)) || std::abs(glm::determinant(toScreen)) < 1e-6F) return std::nullopt;
    const glm::mat2 back = glm::inverse(toScreen);
    return glm::mat3(Vec3(back[0], 0), Vec3(back[1], 0), Vec3(around - back * origin, 1));
}

}  // namespace

void FeedTracker::OnLateUpdate() {
    platform::BodyFeed& feed = *Platform().body;
    feed.SetPointing(MotionModuleV2::isInMenu);
    const Camera* camera = Camera::Main(GetWorld());
    constexpr int kHand = static_cast<int>(BodyPointIndex::RightWrist);
    const bool drawn = !MotionModuleV2::isInMenu && camera && object.ChildCount() > kHand;
    feed.SetScreenToBody(drawn ? ScreenToBodyNear(object, *camera, Vec2(object.Child(kHand).LocalPosition()))
                               : std::nullopt);
    const std::optional<BodyPose> pose = feed.Poll(Time().RealDelta());
    if (!pose) return;
    Draw(*pose);
    onFeedPose.Raise(*pose);
}

void FeedTracker::Draw(const BodyPose& pose) {
    while (object.ChildCount() < kBodyPointCount) object.AddChild("Landmark");
    for (int i = 0; i < kBodyPointCount; ++i) {
        const Vec3 position(pose[i], 0);
        if (IsFinite(position)) object.Child(i).SetLocalPosition(position);
    }
}

}  // namespace trellis
