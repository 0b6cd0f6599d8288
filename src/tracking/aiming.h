#pragma once

#include "engine/scene/component.h"
#include "platform/body/body_pose.h"

namespace trellis {

struct ReachOptions {
    // The body's anchor lies midway between these two.
    BodyPointIndex from = BodyPointIndex::LeftShoulder;
    BodyPointIndex to = BodyPointIndex::RightShoulder;
    // In world units.
    float armLength = 8;
};

// For games that read the hands in world space. Slowly moves and scales the tracking module so that the
// body's anchor lies on this object, and adult and child reach the same field from wherever they stand.
class ReachFit : public Component {
public:
    explicit ReachFit(const ReachOptions& options) : options_(options) {}

    void OnUpdate() override;

private:
    ReachOptions options_;
    Vec2 anchor_{0};
    float torsoLength_ = 0;
};

// One frame's move of a gun sight, which trails the hand in the plane z = 0.
void TrailHand(Object& sight, const Object& hand, float seconds);

}  // namespace trellis
