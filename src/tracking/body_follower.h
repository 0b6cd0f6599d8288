#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/body/body_pose.h"

namespace trellis {

// local position = offset + body point * scale, kept within `min` and `max`.
struct BodyMapping {
    BodyPointIndex point = BodyPointIndex::RightWrist;
    // Follows the middle between the two.
    std::optional<BodyPointIndex> midwayTo;
    // 1 keeps body-point units; 0 holds that coordinate at its offset.
    Vec2 scale{0.01F, 0.01F};
    Vec3 offset{0, 0, 0};
    Vec2 min{-1e6F, -1e6F};
    Vec2 max{1e6F, 1e6F};
    // Roughly the real seconds by which the object trails. Body points move in 15 steps a second: 0 shows
    // the steps, as a rule that measures speed may want, and 0.05 hides them.
    float smoothing = 0.05F;
};

// Makes its object follow a body point of the tracking module, every frame:
//
//     glove.Add<BodyFollower>(BodyMapping{.point = BodyPointIndex::LeftWrist, .offset = {0, 1, 0}});
class BodyFollower : public Component {
public:
    explicit BodyFollower(const BodyMapping& bodyMapping) : mapping(bodyMapping) {}

    void OnEnable() override;
    void OnUpdate() override;

    // The body position that would put the object at this local position.
    Vec2 BodyPositionFor(Vec2 local) const;

    BodyMapping mapping;

private:
    Vec3 Target() const;

    Vec3 velocity_{0};
};

}  // namespace trellis
