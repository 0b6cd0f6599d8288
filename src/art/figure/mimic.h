#pragma once

#include "art/figure/pose.h"
#include "platform/body/body_pose.h"

namespace trellis::art {

struct MimicOptions {
    /// True for a figure turned to face the camera, as the player's reflection; false for one seen from
    /// behind. Either way, what moves on the right of the picture moves on the right of the screen.
    bool facesPlayer = true;
    bool legs = true;  ///< False leaves the hips and legs to the clips.
};

/// The player's pose, wherever they stand and whatever their size. The lower foot is on the ground, and
/// limbs that look short point towards the camera.
Pose PoseOfBody(const BodyPose& body, const MimicOptions& options = {});

}  // namespace trellis::art
