#pragma once

#include "platform/body/body_pose.h"
#include "tracking/view/sketch.h"

namespace trellis {

// Draws the child who stands in for the player when there is no camera picture.
void SketchStandIn(Sketch& sketch, const BodyPose& pose);

}  // namespace trellis
