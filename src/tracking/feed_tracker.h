#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/body/body_pose.h"

namespace trellis {

// Keeps 33 point objects, its object's children, at the landmarks of the platform's body feed. They
// appear with the first pose; a landmark that is not finite leaves its point where it was.
class FeedTracker : public Component {
public:
    void OnLateUpdate() override;

    // For a pose that was found in a camera's picture.
    void Draw(const BodyPose& pose);

    // For each pose that the feed itself reports. Its points may be non-finite.
    Event<const BodyPose&> onFeedPose;
};

}  // namespace trellis
