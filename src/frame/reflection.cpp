/*
 * Collects the tracked body points into a pose on each update and passes it to the Figure required
 * on the same object; without a tracking module it does nothing.
 */
#include "frame/reflection.h"

#include "art/figure/figure.h"
#include "tracking/motion_module_v2.h"

namespace trellis {

void Reflection::OnUpdate() {
    if (!MotionModuleV2::Instance) return;
    BodyPose pose;
    for (int i = 0; i < kBodyPointCount; ++i)
        pose[i] = MotionModuleV2::Instance->BodyPosition(static_cast<BodyPointIndex>(i));
    object.Require<art::Figure>().Mimic(pose, options_);
}

}  // namespace trellis
