/*
 * Jumps its object to the mapped body point on enabling, then eases after it; the inverse mapping
 * ignores the limits.
 */
#include "tracking/body_follower.h"

#include "tracking/motion_module_v2.h"

namespace trellis {

void BodyFollower::OnEnable() {
    // Old speed would otherwise carry into the first smoothing step.
    velocity_ = {};
    if (MotionModuleV2::Instance) object.SetLocalPosition(Target());
}

void BodyFollower::OnUpdate() {
    if (!MotionModuleV2::Instance) return;
    object.SetLocalPosition(
        SmoothDamp(object.LocalPosition(), Target(), velocity_, mapping.smoothing, Time().RealDelta()));
}

Vec2 BodyFollower::BodyPositionFor(Vec2 local) const {
    // At scale 0 every body coordinate lands on the offset, so 0 stands for them all.
    const auto undo = [](float moved, float scale) { return scale == 0 ? 0 : moved / scale; };
    const Vec2 moved = local - Vec2(mapping.offset);
    return {undo(moved.x, mapping.scale.x), undo(moved.y, mapping.scale.y)};
}

Vec3 BodyFollower::Target() const {
    const MotionModuleV2& module = *MotionModuleV2::Instance;
    // Without a second point this averages the point with itself.
    const Vec2 other = module.BodyPosition(mapping.midwayTo.value_or(mapping.point));
    const Vec2 point = (module.BodyPosition(mapping.point) + other) / 2.F;
    return {glm::clamp(Vec2(mapping.offset) + point * mapping.scale, mapping.min, mapping.max),
            mapping.offset.z};
}

}  // namespace trellis
