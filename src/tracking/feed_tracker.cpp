#include "tracking/feed_tracker.h"

#include "platform/services.h"
#include "tracking/motion_module_v2.h"

namespace trellis {

void FeedTracker::OnLateUpdate() {
    platform::BodyFeed& feed = *Platform().body;
    feed.SetPointing(MotionModuleV2::isInMenu);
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
