#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "platform/body/body_pose.h"
#include "tracking/module_host.h"

namespace trellis {

inline constexpr float kWorldUnitsPerBodyUnit = 0.01F;

// The pose of a player who fills the calibration outline.
BodyPose OutlinePose();

// Builds the tracking module's object under `parent`, switched off: the MotionModuleV2, its body points,
// its tracker, and the screens that the player sees.
//
// The middle of the camera picture is the object's origin, and 100 body-point units make one unit of its
// space. Its first child is the module's rectangle, of identity pose, which holds the body points.
Object& BuildMotionModule(Object& parent, std::unique_ptr<ModuleHost> host);

}  // namespace trellis
