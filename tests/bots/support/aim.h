#pragma once

#include "tracking/motion_module_v2.h"

namespace trellis {

// Where in body space a hand must be for its body point to lie at this place in the world.
inline Vec2 HandPositionFor(Vec2 world) {
    const Object& bodySpace = *MotionModuleV2::Instance->_bodyPoints[BodyPointIndex::RightWrist]->Parent();
    return bodySpace.InverseTransformPoint({world, 0});
}

// How far a hand held out in the air strays from its aim, up to 1 either way.
inline Vec2 Waver(float seconds) {
    return {std::sin(2.3F * seconds), std::sin(3.1F * seconds + 1)};
}

}  // namespace trellis
