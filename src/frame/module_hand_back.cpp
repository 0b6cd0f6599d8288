/*
 * Moves the tracking module under the HUD's parent, and does nothing if either the module or the
 * HUD is absent.
 */
#include "frame/module_hand_back.h"

#include "frame/hud/hud_canvas.h"
#include "tracking/motion_module_v2.h"

namespace trellis {

void HandBackModule(Vec3 localPosition, Vec3 localEuler) {
    if (!MotionModuleV2::Instance || !HudCanvas::Instance) return;
    Object& module = MotionModuleV2::Instance->object;
    module.SetParent(*HudCanvas::Instance->object.Parent());
    // Set after the new parent, because the pose is relative to it.
    module.SetLocalPosition(localPosition).SetLocalEuler(localEuler);
    MotionModuleV2::Instance->SetDontDestroyOnLoad();
}

}  // namespace trellis
