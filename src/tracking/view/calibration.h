#pragma once

#include <vector>

#include "engine/core/color.h"
#include "platform/body/body_pose.h"

namespace trellis {

class MotionModuleV2;

// What the big picture is to show, whichever module is looking for the player.
struct Calibration {
    struct Marker {
        BodyPointIndex index;
        glm::vec2 position;  // In body space.
        bool detected = false;
        Color color;
    };

    float pictureAlpha = 0;
    bool showsOutline = false;
    bool recognised = false;
    const char* adviceKey = "";
    std::vector<Marker> markers;
};

// The main module's own, or that of the module for which it rests.
Calibration CurrentCalibration(const MotionModuleV2& motion);

}  // namespace trellis
